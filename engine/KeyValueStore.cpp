/*
 * Holds a text map in memory and saves it whole as one checksummed file. Opening clears stale
 * temporaries and then loads; values_ is replaced only when the entire file decodes, otherwise the
 * file is moved aside if possible and the map stays empty. Later changes touch the map alone until
 * commit() encodes all of it and replaces the file. encode() and decode() spell out the same
 * layout and must change together.
 */
#include "engine/KeyValueStore.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace px {
namespace {

// File layout, all lengths in bytes:
//   "PXKVS 1\n" <entry count> "\n"
//   per entry: <key length> " " <value length> "\n" <key> "\n" <value> "\n"
//   "END " <CRC-32 of everything before "END", 8 hex digits> "\n"
// The lengths let keys and values hold any byte; the checksum and the closing line catch a
// truncated or altered file.
constexpr std::string_view kMagic = "PXKVS 1\n";
constexpr std::string_view kEnd = "END ";
// 4 + 8 + 1 = 13 bytes. The fixed length lets decode() cut the trailer off the back before parsing
// anything.
constexpr std::size_t kTrailerSize = kEnd.size() + 8 + 1;

// Builds the table for the reflected CRC-32 polynomial at compile time: entry i is i taken through
// eight single-bit steps.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

// Handles a byte per step, the low byte of c choosing the table entry. With the inverted start and
// end values, empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string hex8(std::uint32_t v) {
    char buf[9];
    // Zero padding keeps the trailer's length fixed: 0x1a becomes "0000001a".
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// A strict reader over the file's bytes: any surprise makes the whole file damaged.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    bool literal(std::string_view lit) {
        // substr clamps, so a remainder shorter than lit simply compares unequal. Nothing is
        // consumed on a mismatch.
        if (s_.substr(0, lit.size()) != lit) return false;
        s_.remove_prefix(lit.size());
        return true;
    }
    bool number(std::size_t& out) {
        // from_chars accepts no leading space or sign here and reports overflow through ec, so an
        // oversized length fails.
        auto [end, ec] = std::from_chars(s_.data(), s_.data() + s_.size(), out);
        if (ec != std::errc() || end == s_.data()) return false;
        s_.remove_prefix(static_cast<std::size_t>(end - s_.data()));
        return true;
    }
    bool bytes(std::size_t n, std::string& out) {
        // Checked first because substr would silently shorten the result.
        if (n > s_.size()) return false;
        out.assign(s_.substr(0, n));
        s_.remove_prefix(n);
        return true;
    }
    bool atEnd() const { return s_.empty(); }

private:
    std::string_view s_;
};

// The map is sorted, so equal contents give equal bytes. One entry "a" with value "xy" is written
// as "1\n", "1 2\n", "a\n", "xy\n" after the magic line.
std::string encode(const std::map<std::string, std::string>& values) {
    std::string out(kMagic);
    out += std::to_string(values.size()) + "\n";
    for (const auto& [key, value] : values) {
        out += std::to_string(key.size()) + " " + std::to_string(value.size()) + "\n";
        out += key;
        out += '\n';
        out += value;
        out += '\n';
    }
    // Taken before "END " is added, so it covers the same span that decode() checks as body.
    std::uint32_t crc = crc32(out);
    out += kEnd;
    out += hex8(crc);
    out += '\n';
    return out;
}

// Returns an empty reason when the bytes decode; otherwise what is wrong with them.
std::string decode(std::string_view file, std::map<std::string, std::string>& values) {
    // Also keeps the subtraction below from wrapping around.
    if (file.size() < kMagic.size() + kTrailerSize) return "file too short";
    std::string_view body = file.substr(0, file.size() - kTrailerSize);
    std::string_view trailer = file.substr(body.size());
    if (trailer.substr(0, kEnd.size()) != kEnd || trailer.back() != '\n') {
        return "closing line missing (truncated?)";
    }
    if (trailer.substr(kEnd.size(), 8) != hex8(crc32(body))) return "checksum mismatch";

    Reader r(body);
    std::size_t count = 0;
    if (!r.literal(kMagic) || !r.number(count) || !r.literal("\n")) return "bad header";
    // A count that is too high needs no check of its own: the first entry the body cannot supply
    // fails.
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t keyLen = 0, valueLen = 0;
        std::string key, value;
        if (!r.number(keyLen) || !r.literal(" ") || !r.number(valueLen) || !r.literal("\n") ||
            !r.bytes(keyLen, key) || !r.literal("\n") || !r.bytes(valueLen, value) ||
            !r.literal("\n")) {
            return "bad entry " + std::to_string(i);
        }
        // If a key occurs twice, the later entry wins.
        values[std::move(key)] = std::move(value);
    }
    if (!r.atEnd()) return "unexpected bytes after the last entry";
    return {};
}

}  // namespace

// path_ reads the member folder_, not the moved-from parameter, which works because folder_ is
// declared before path_.
KeyValueStore::KeyValueStore(std::string folder, std::string name)
    : folder_(std::move(folder)), path_(folder_ + "/" + name + ".kvs") {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) logLine("key-value store: cannot create folder " + folder_ + ": " + ec.message());
    removeStaleTemporaries();
    load();
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

void KeyValueStore::erase(const std::string& key) {
    values_.erase(key);
}

// A failed commit leaves values_ untouched, so a later call can try again.
bool KeyValueStore::commit() {
    std::string error;
    if (!replaceFileAtomically(path_, encode(values_), &error)) {
        logLine("key-value store: commit of " + path_ + " failed: " + error);
        return false;
    }
    return true;
}

void KeyValueStore::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // Only a file known to be absent counts as new; when that cannot be determined, the file
        // is treated as unreadable.
        if (!std::filesystem::exists(path_, ec) && !ec) return;  // a new store
        keepDamaged(std::string("cannot be read: ") + std::strerror(errno));
        return;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        keepDamaged("read error");
        return;
    }
    // decode() may have stored some entries before it finds an error, so it fills a local map.
    std::map<std::string, std::string> values;
    std::string why = decode(content.str(), values);
    if (!why.empty()) {
        keepDamaged(why);
        return;
    }
    values_ = std::move(values);
}

void KeyValueStore::keepDamaged(const std::string& why) {
    namespace fs = std::filesystem;
    // Never overwrite an earlier damaged copy: each one may hold the only trace of a player's data.
    std::string target = path_ + ".damaged";
    std::error_code ec;
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on; an error from exists() yields
    // false and ends the search.
    for (int n = 2; fs::exists(target, ec); ++n) target = path_ + ".damaged-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        logLine("key-value store: " + path_ + " is damaged (" + why +
                "); starting empty, and it could not be moved aside: " + ec.message());
        return;
    }
    damagedCopy_ = target;
    logLine("key-value store: " + path_ + " is damaged (" + why + "); starting empty, kept as " +
            target);
}

void KeyValueStore::removeStaleTemporaries() const {
    const std::string file = std::filesystem::path(path_).filename().string();
    // The px:: is needed because the member of the same name hides the free function. The whole
    // name must match, so names of other stores in the folder are not claimed.
    px::removeStaleTemporaries(folder_, [&file](std::string_view name) { return name == file; });
}

}  // namespace px
