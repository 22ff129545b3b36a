#include "engine/DeviceInfo.h"

#include <fstream>
#include <sstream>

#include "engine/Utf8.h"

namespace px {
namespace {

// Firmware strings are free text in no known encoding. The player identifier joins maker and
// model with "#" and is saved as UTF-8, so a "#" inside them is replaced, control bytes
// become spaces, bytes that are not UTF-8 become U+FFFD and overlong values are cut between
// two characters.
std::string cleanValue(const std::string& raw) {
    constexpr std::size_t kMaxLength = 64;
    std::string out = Utf8::clean(raw);
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = ' ';
        if (c == '#') c = '-';
    }
    auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "PC";
    out = Utf8::cut(std::string_view(out).substr(first), kMaxLength);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::string readValue(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "PC";
    std::ostringstream text;
    text << in.rdbuf();
    return cleanValue(text.str());
}

}  // namespace

DeviceInfo::DeviceInfo(const std::string& dmiFolder)
    : maker_(readValue(dmiFolder + "/sys_vendor")),
      model_(readValue(dmiFolder + "/product_name")) {}

}  // namespace px
