// The text fields' markup reader on outside text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    (void)px::TextField::parse(html, px::TextFormat{});
    return 0;
}
