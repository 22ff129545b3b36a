// Solution strings from outside text: what is read is written back to a string that reads
// as the same words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/SolutionString.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pondrix::SolutionString;
    const pondrix::ParsedSolution parsed =
        SolutionString::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    const std::string written = SolutionString::format(parsed.words);
    const pondrix::ParsedSolution again = SolutionString::parse(written);
    pondrix::fuzz::check(again.ok(), "a written solution string reads again");
    pondrix::fuzz::check(again.words == parsed.words, "format and parse keep the words");
    return 0;
}
