// The progress reader on outside text: what it accepts is written back to the same document,
// and the save file made from it is one the game can read again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/ProgressDocument.h"
#include "shell/SaveFileCodec.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pondrix::fuzz::check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pondrix::ProgressDocument doc;
    std::string reason;
    if (!doc.parse(text, reason)) return 0;
    const std::string written = doc.serialize();
    pondrix::ProgressDocument reread;
    check(reread.parse(written, reason), "a serialized document parses again");
    check(reread.serialize() == written, "parse and serialize keep the document");
    const pondrix::DecodedSave saved =
        pondrix::SaveFileCodec::decode(pondrix::SaveFileCodec::encode(written));
    check(saved.ok, "the save file of an accepted document decodes");
    check(saved.text == written, "the save file keeps the document's text");
    return 0;
}
