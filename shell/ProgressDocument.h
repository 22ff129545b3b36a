#pragma once
// The player's progress document: root `update` with `data` (counters, flags, identifier,
// reward dates, the competition record) and `words` (per level and per quest progress).
// There is one of it for the whole run; screens change it in place through the nodes given
// here and then ask for a save.

#include <cstddef>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>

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

    /// The text of the `data` child called name; empty when there is none.
    std::string field(const char* name) const;
    /// Sets the text of the `data` child called name, appending the child when missing.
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
