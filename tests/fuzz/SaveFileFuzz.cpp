// The save-file codec on outside bytes: decoding never fails badly, and what it accepts comes
// back unchanged through an encode and a decode.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/SaveFileCodec.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pondrix::SaveFileCodec;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const pondrix::DecodedSave decoded = SaveFileCodec::decode(bytes);
    if (!decoded.ok) return 0;
    const pondrix::DecodedSave again = SaveFileCodec::decode(SaveFileCodec::encode(decoded.text));
    pondrix::fuzz::check(again.ok, "a decoded text, encoded again, decodes");
    pondrix::fuzz::check(again.text == decoded.text, "encode and decode keep the text");
    return 0;
}
