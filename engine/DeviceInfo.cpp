#include "engine/DeviceInfo.h"

#include <fstream>
#include <sstream>

namespace px {
namespace {

// Firmware strings are free text. The player identifier joins maker and model with "#", so
// a "#" inside them is replaced; control bytes and overlong values are cut.
std::string cleanValue(std::string raw) {
    constexpr std::size_t kMaxLength = 64;
    std::string out;
    for (char c : raw) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = ' ';
        if (c == '#') c = '-';
        out += c;
    }
    auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "PC";
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (out.size() > kMaxLength) out.resize(kMaxLength);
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
