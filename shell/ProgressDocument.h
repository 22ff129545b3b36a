#pragma once
// The player's progress document: root `update` with `data` (counters, flags, identifier,
// reward dates, the competition record) and `words` (per level and per quest progress).
// There is one of it for the whole run; screens change it in place through the typed
// accessors here and then ask for a save.
//
// Every value is stored as text, and each kind has one reading rule and one written form:
//  - counts (`hints`) and the IQ (`iq`): the number rule of StoredNumber. Text that is not a
//    number in its range counts as 0, with a log line. A count is written as its digits, the IQ
//    plainly to at most two decimals ("1.1", not "1.10"); setters keep values in range.
//  - flags ("true"/"false") and switches ("ON"/"OFF"): white space around is ignored and case
//    does not matter; a missing or empty value is the shipped default (flags false, switches
//    ON), and so is any other text, with a log line. Written exactly "true"/"false", "ON"/"OFF".
//  - done marks of levels and quests ("0"/"1"): only "1" (white space around ignored) is done;
//    a missing mark is not done, other text is not done with a log line. Written "0" or "1".
//  - date keys (`daily_reward`): "|"-separated keys, each without the white space around it;
//    empty entries hold no day. Written joined by "|".
//  - the quest hint record (`hints` of a `game`): text without the white space around it; a
//    missing record reads "-1". The identifier `uniqueID` is taken exactly as stored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// Holds the progress document and the small operations every screen needs on it.
class ProgressDocument {
public:
    /// Quests per level, in the level data and in `words`.
    static constexpr std::size_t kGamesPerLevel = 10;

    /// Starts with an empty document (no root); parse() fills it.
    ProgressDocument() = default;
    ProgressDocument(const ProgressDocument&) = delete;
    ProgressDocument& operator=(const ProgressDocument&) = delete;

    /// Replaces the document with the one in text. A text that is not UTF-8 or not XML, or
    /// whose root is not `update` holding `data` and `words`, is refused: the current document
    /// stays as it was and reason says what is wrong. Nodes taken before a successful parse are
    /// invalid.
    bool parse(std::string_view text, std::string& reason);
    /// Whether a document has been parsed.
    bool loaded() const { return root(); }

    /// The whole document, for screens that change it in place.
    pugi::xml_document& document() { return doc_; }
    /// The root element `update`.
    pugi::xml_node root() const { return doc_.child("update"); }
    /// The `data` element.
    pugi::xml_node data() const { return root().child("data"); }
    /// The `words` element.
    pugi::xml_node words() const { return root().child("words"); }

    /// The flags of `data`, stored "true" or "false".
    enum class Flag { Rated, GameServicesSignedIn, FacebookClicked, Shared, TutorialHints };
    /// The switches of `data`, stored "ON" or "OFF".
    enum class Switch { Sounds, Notifications };

    /// The hints the player holds.
    std::int64_t hints() const;
    /// Sets the stock, kept from 0 to the largest count.
    void setHints(std::int64_t hints);
    /// Adds delta (a reward, a bonus, or a spent hint below 0), saturating; returns the stock.
    std::int64_t addHints(std::int64_t delta);

    /// The IQ score in hundredths (1.73 is 173).
    std::int64_t iqHundredths() const;
    /// The IQ score as a number.
    double iq() const;
    /// Sets the IQ score in hundredths, kept within its range.
    void setIqHundredths(std::int64_t hundredths);
    /// The IQ as the game writes it (plainly, at most two decimals), for reports.
    std::string iqText() const;

    /// Whether the flag is "true".
    bool flag(Flag which) const;
    void setFlag(Flag which, bool on);
    /// Whether the switch is "ON".
    bool switchOn(Switch which) const;
    void setSwitch(Switch which, bool on);
    /// Flips the switch between "ON" and "OFF" (a missing or empty value counts as its default);
    /// a stored value that is neither is left as it is. Returns the text held afterwards.
    std::string toggleSwitch(Switch which);

    /// The date keys of the days on which the daily hint came, oldest first.
    std::vector<std::string> dailyRewardDays() const;
    void setDailyRewardDays(const std::vector<std::string>& days);

    /// Whether `video_reward` (the date key of the last rewarded video, or "none") holds key.
    bool videoRewardedOn(std::string_view key) const;
    /// Marks the rewarded video as watched on the day of key.
    void setVideoRewardDay(std::string_view key);

    /// The player identifier `uniqueID`; empty when missing.
    std::string identifier() const;
    void setIdentifier(std::string_view id);

    /// Whether the done mark of a `level` or `game` element says done; false for a null node.
    static bool isDone(pugi::xml_node levelOrGame);
    /// Sets the done mark of a `level` or `game` element (nothing for a null node).
    static void setDone(pugi::xml_node levelOrGame, bool done);
    /// Whether level i is marked done (false when there is no such level).
    bool levelDone(std::size_t i) const { return isDone(level(i)); }
    /// Whether quest q of level i is marked done (false when there is no such quest).
    bool questDone(std::size_t i, std::size_t q) const { return isDone(game(i, q)); }

    /// The hint record of quest q of level i ("-1" when none is kept), or nothing when the
    /// document has no such quest.
    std::optional<std::string> questHints(std::size_t i, std::size_t q) const;
    /// Stores the hint record of quest q of level i; false when there is no such quest.
    bool setQuestHints(std::size_t i, std::size_t q, std::string_view record);

    /// The stored text of the `data` child called name, exactly; empty when there is none.
    /// The game reads values through the typed accessors; this shows the stored form.
    std::string field(const char* name) const;
    /// Sets the stored text of the `data` child called name, appending the child when
    /// missing. The game writes values through the typed setters; this plants any text.
    void setField(const char* name, std::string_view value);

    /// The number of `level` elements in `words`.
    std::size_t levelCount() const;
    /// The `level` element at index i, or a null node.
    pugi::xml_node level(std::size_t i) const;
    /// The `game` element q of level i, or a null node.
    pugi::xml_node game(std::size_t i, std::size_t q) const;

    /// Appends fresh levels (done "0", ten games with done "0" and hints "-1") until `words`
    /// holds levelCount levels; existing levels are never touched. Returns how many it added.
    std::size_t addNewLevels(std::size_t levelCount);

    /// A new player identifier: maker, "#", model, "#", and twelve random characters, the
    /// first a digit, the others digits or lower-case letters. An empty model (device
    /// information not known yet) makes both names "PC". A "#" inside a name becomes "_" so
    /// the fields can always be told apart, and bytes that are not UTF-8 become U+FFFD.
    static std::string makeIdentifier(std::string_view maker, std::string_view model,
                                      std::mt19937& random);
    /// Whether `uniqueID` is missing or too short to be a made identifier (the shipped
    /// default holds "a"), so that a new one must be made.
    bool needsIdentifier() const;
    /// The player id: the third "#"-separated field of `uniqueID`; empty when missing.
    std::string playerId() const;

    /// The whole document as compact XML text, which parse() reads back to the same document.
    std::string serialize() const;

private:
    pugi::xml_document doc_;
};

}  // namespace pondrix
