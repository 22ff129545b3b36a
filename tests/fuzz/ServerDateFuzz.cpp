// The date in the server's reply to the opening record, read from outside text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/ServerRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)pondrix::ServerRecord::serverDate(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
