/*
 * Reads the whole settings file into memory, keeps its bytes for serving and parses the same bytes
 * for the keys the server obeys. The load fails with a reason when the file cannot be opened, is
 * too large or does not parse. A bad number in a key is milder and only brings in that key's
 * default.
 */
#include "server/ServedSettings.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace pondrix::server {

namespace {

constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// A key's whole-number text, or the fallback when it is absent or not a sane whole number.
long long wholeNumber(const pugi::xml_node& node, long long fallback) {
    const std::string text = node.text().as_string();
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 5x or 5.5 gives the fallback, as do negative values and
    // those above 1000000; 0 is accepted.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > 1'000'000)
        return fallback;
    return value;
}

}  // namespace

std::optional<ServedSettings> ServedSettings::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ServedSettings s;
    s.text = bytes.str();
    if (s.text.size() > kMaxSettingsBytes) {
        error = "the settings file " + path + " is larger than 1 MB";
        return std::nullopt;
    }
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(s.text.data(), s.text.size());
    if (!parsed || !doc.document_element()) {
        error = "the settings file " + path + " is not well-formed XML: " + parsed.description();
        return std::nullopt;
    }
    const auto root = doc.document_element();
    // A missing element yields a null node with empty text, so a document without competition gets
    // 5 and 300.
    const auto competition = root.child("competition");
    s.maxGamesPerDay = wholeNumber(competition.child("maxGamesPerDay"), 5);
    s.gameMaxTime = wholeNumber(competition.child("gameMaxTime"), 300);
    s.debugList = root.child("debugList").text().as_string();
    return s;
}

}  // namespace pondrix::server
