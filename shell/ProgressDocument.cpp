/*
 * Reads, checks and changes the player's progress as one XML tree held in doc_. parse() builds and
 * validates a separate tree and moves it in only when it passes, so a refused text changes
 * nothing. After that the typed accessors go through field() and setField(), which turn names into
 * children of data, while level() and game() walk words by index. Values are interpreted again at
 * each read and nothing is cached, so direct changes to the nodes show up at once. Before a
 * successful parse the reads give defaults and the setters do nothing.
 */
#include "shell/ProgressDocument.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/PlainText.h"
#include "engine/Utf8.h"
#include "shell/StoredNumber.h"
#include "shell/XmlText.h"

namespace pondrix {
namespace {

/// Collects the serializer's output in one string.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

// Both parse() and serialize() use this, so the UTF-8 check sees the same text that later gets
// saved. The raw format adds no indentation or line breaks.
std::string textOf(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.out);
}

// Element names of the flags and switches, in the order of their enums.
constexpr std::array<const char*, 5> kFlagNames = {"rated", "ggs_signed_in", "facebook_clicked",
                                                   "shared", "tutorial_hints"};
constexpr std::array<const char*, 2> kSwitchNames = {"sounds", "notifications"};

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

/// A value stored as one of two words (any case, white space around ignored); anything else is
/// the fallback, with a log line unless the value is missing or empty.
bool readChoice(std::string_view stored, const char* name, const char* on, const char* off,
                bool fallback) {
    const std::string_view text = px::trimmed(stored);
    if (sameWord(text, on)) return true;
    if (sameWord(text, off)) return false;
    if (!text.empty())
        px::logLine(std::string("progress: ") + name + " \"" + std::string(stored) +
                    "\" is neither " + on + " nor " + off + "; taken as " + (fallback ? on : off));
    return fallback;
}

std::string safeName(std::string_view name) {
    std::string s = px::Utf8::clean(name);
    for (char& c : s) {
        if (c == '#') c = '_';
    }
    return s;
}

}  // namespace

bool ProgressDocument::parse(std::string_view text, std::string& reason) {
    pugi::xml_document fresh;
    if (!XmlText::parse(text, fresh, reason)) return false;
    pugi::xml_node top = fresh.document_element();
    if (!top || std::string_view(top.name()) != "update") {
        reason = "the root element is not update";
        return false;
    }
    // document_element() gives the first element, so a second root can only follow it; other kinds
    // of nodes after the root are let through.
    bool anotherRoot = false;
    for (pugi::xml_node n = top.next_sibling(); n; n = n.next_sibling()) {
        anotherRoot = anotherRoot || n.type() == pugi::node_element;
    }
    if (anotherRoot) {
        reason = "more than one root element";
        return false;
    }
    if (!top.child("data")) {
        reason = "update has no data element";
        return false;
    }
    if (!top.child("words")) {
        reason = "update has no words element";
        return false;
    }
    // The XML reader passes broken bytes through and turns references such as &#xD800; into
    // bytes that are not UTF-8; the save file could never be read back with them.
    if (std::size_t bad = px::Utf8::firstInvalid(textOf(fresh)); bad != px::Utf8::npos) {
        reason = "holds text that is not UTF-8 (at offset " + std::to_string(bad) +
                 " of the document's text)";
        return false;
    }
    doc_ = std::move(fresh);
    reason.clear();
    return true;
}

std::int64_t ProgressDocument::hints() const {
    return StoredNumber::count(field("hints"), "progress: hints");
}

void ProgressDocument::setHints(std::int64_t hints) {
    setField("hints", StoredNumber::countText(hints < 0 ? 0 : hints));
}

// The stock is read through the number rule first, so unreadable text counts as 0: adding 5 to it
// stores 5, and the old text is gone.
std::int64_t ProgressDocument::addHints(std::int64_t delta) {
    const std::int64_t stock = StoredNumber::addCounts(hints(), delta);
    setHints(stock);
    return stock;
}

std::int64_t ProgressDocument::iqHundredths() const {
    return StoredNumber::hundredths(field("iq"), "progress: iq");
}

double ProgressDocument::iq() const {
    return static_cast<double>(iqHundredths()) / 100;
}

void ProgressDocument::setIqHundredths(std::int64_t hundredths) {
    constexpr std::int64_t largest = StoredNumber::kLargestIq * 100;
    setField("iq", StoredNumber::plainText(hundredths < 0 ? 0 : std::min(hundredths, largest)));
}

std::string ProgressDocument::iqText() const {
    return StoredNumber::plainText(iqHundredths());
}

// The enum value is the index into kFlagNames, so both lists must change together; a flag without
// a name would read past the array.
bool ProgressDocument::flag(Flag which) const {
    const char* name = kFlagNames[static_cast<std::size_t>(which)];
    return readChoice(field(name), name, "true", "false", false);
}

void ProgressDocument::setFlag(Flag which, bool on) {
    setField(kFlagNames[static_cast<std::size_t>(which)], on ? "true" : "false");
}

bool ProgressDocument::switchOn(Switch which) const {
    const char* name = kSwitchNames[static_cast<std::size_t>(which)];
    return readChoice(field(name), name, "ON", "OFF", true);
}

void ProgressDocument::setSwitch(Switch which, bool on) {
    setField(kSwitchNames[static_cast<std::size_t>(which)], on ? "ON" : "OFF");
}

// A stored " on " reads as ON and becomes "OFF"; so does a missing value. Any other word is
// returned untouched, even though switchOn() takes it as ON.
std::string ProgressDocument::toggleSwitch(Switch which) {
    const char* name = kSwitchNames[static_cast<std::size_t>(which)];
    const std::string stored = field(name);
    const std::string_view text = px::trimmed(stored);
    if (text.empty() || sameWord(text, "ON") || sameWord(text, "OFF")) {
        setSwitch(which, !switchOn(which));
        return field(name);
    }
    return stored;
}

// Cuts at each bar and drops blank pieces. With "a| |b" the pieces end at 1, 3 and 5 (the length),
// giving a and b; start then becomes 6 and the loop ends. Empty text makes one pass and yields no
// days.
std::vector<std::string> ProgressDocument::dailyRewardDays() const {
    const std::string text = field("daily_reward");
    std::vector<std::string> days;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        const std::string_view day = px::trimmed(std::string_view(text).substr(start, bar - start));
        if (!day.empty()) days.emplace_back(day);
        start = bar + 1;
    }
    return days;
}

void ProgressDocument::setDailyRewardDays(const std::vector<std::string>& days) {
    std::string joined;
    for (const std::string& day : days) joined += (joined.empty() ? "" : "|") + day;
    setField("daily_reward", joined);
}

// A key matches wherever it stands in the stored text. The empty key is turned away first because
// find() matches it at position 0 of any text.
bool ProgressDocument::videoRewardedOn(std::string_view key) const {
    return !key.empty() && field("video_reward").find(key) != std::string::npos;
}

void ProgressDocument::setVideoRewardDay(std::string_view key) {
    setField("video_reward", key);
}

std::string ProgressDocument::identifier() const {
    return field("uniqueID");
}

void ProgressDocument::setIdentifier(std::string_view id) {
    setField("uniqueID", id);
}

// A null node gives a null attribute whose value is the empty string, so it counts as not done and
// nothing is logged.
bool ProgressDocument::isDone(pugi::xml_node levelOrGame) {
    const pugi::xml_attribute mark = levelOrGame.attribute("done");
    const std::string_view text = px::trimmed(mark.value());
    if (text == "1") return true;
    if (!text.empty() && text != "0")
        px::logLine(std::string("progress: a ") + levelOrGame.name() + " done mark \"" +
                    mark.value() + "\" is neither 0 nor 1; taken as not done");
    return false;
}

void ProgressDocument::setDone(pugi::xml_node levelOrGame, bool done) {
    if (!levelOrGame) return;
    pugi::xml_attribute mark = levelOrGame.attribute("done");
    if (!mark) mark = levelOrGame.append_attribute("done");
    mark.set_value(done ? "1" : "0");
}

std::optional<std::string> ProgressDocument::questHints(std::size_t i, std::size_t q) const {
    const pugi::xml_node g = game(i, q);
    if (!g) return std::nullopt;
    const pugi::xml_attribute record = g.attribute("hints");
    return record ? std::string(px::trimmed(record.value())) : std::string("-1");
}

bool ProgressDocument::setQuestHints(std::size_t i, std::size_t q, std::string_view record) {
    pugi::xml_node g = game(i, q);
    if (!g) return false;
    pugi::xml_attribute a = g.attribute("hints");
    if (!a) a = g.append_attribute("hints");
    a.set_value(std::string(record).c_str());
    return true;
}

// A missing data element or child needs no check here: a null pugixml node hands on null nodes,
// and their text is empty.
std::string ProgressDocument::field(const char* name) const {
    return data().child(name).text().get();
}

// Without a data element the value is dropped silently. set() takes a C string, so the view is
// copied to get a terminating zero, and a zero byte inside value would end the stored text there.
void ProgressDocument::setField(const char* name, std::string_view value) {
    pugi::xml_node d = data();
    if (!d) return;
    pugi::xml_node child = d.child(name);
    if (!child) child = d.append_child(name);
    child.text().set(std::string(value).c_str());
}

std::size_t ProgressDocument::levelCount() const {
    std::size_t n = 0;
    for (pugi::xml_node l = words().child("level"); l; l = l.next_sibling("level")) ++n;
    return n;
}

pugi::xml_node ProgressDocument::level(std::size_t i) const {
    pugi::xml_node l = words().child("level");
    for (; l && i > 0; --i) l = l.next_sibling("level");
    return l;
}

pugi::xml_node ProgressDocument::game(std::size_t i, std::size_t q) const {
    pugi::xml_node g = level(i).child("game");
    for (; g && q > 0; --q) g = g.next_sibling("game");
    return g;
}

// Counts what is there and appends the difference: with 3 levels and levelCount 5 it adds 2. With
// 7 levels already there it adds none and removes none.
std::size_t ProgressDocument::addNewLevels(std::size_t levelCount) {
    pugi::xml_node w = words();
    if (!w) return 0;
    // The parameter hides the member function of the same name, hence this->.
    std::size_t have = this->levelCount();
    std::size_t added = 0;
    for (; have < levelCount; ++have, ++added) {
        pugi::xml_node l = w.append_child("level");
        l.append_attribute("done") = "0";
        for (std::size_t q = 0; q < kGamesPerLevel; ++q) {
            pugi::xml_node g = l.append_child("game");
            g.append_attribute("done") = "0";
            g.append_attribute("hints") = "-1";
        }
    }
    return added;
}

// With maker "A#B" and model "M1" the text begins "A_B#M1#", followed by one symbol from the first
// ten and eleven from all 36. The bounds 9 and 35 are inclusive; 36 would pick the string's
// terminating zero. An empty model discards the maker too.
std::string ProgressDocument::makeIdentifier(std::string_view maker, std::string_view model,
                                             std::mt19937& random) {
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id =
        model.empty() ? std::string("PC#PC#") : safeName(maker) + "#" + safeName(model) + "#";
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> symbol(0, 35);
    id.push_back(kSymbols[digit(random)]);
    for (int k = 0; k < 11; ++k) id.push_back(kSymbols[symbol(random)]);
    return id;
}

// Even "PC#PC#" with its twelve characters is 18 long, so the limit of 5 lies well between that
// and the one-letter default.
bool ProgressDocument::needsIdentifier() const {
    return !data().child("uniqueID") || identifier().size() < 5;
}

// For "PC#PC#7abc" the first two marks are at 2 and 5, so the field starts at 6 and, with no third
// mark, runs to the end: "7abc". Fewer than two marks give an empty id.
std::string ProgressDocument::playerId() const {
    const std::string whole = identifier();
    const std::string_view id = whole;
    std::size_t first = id.find('#');
    if (first == std::string_view::npos) return {};
    std::size_t second = id.find('#', first + 1);
    if (second == std::string_view::npos) return {};
    std::size_t third = id.find('#', second + 1);
    return std::string(id.substr(
        second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
}

std::string ProgressDocument::serialize() const {
    return textOf(doc_);
}

}  // namespace pondrix
