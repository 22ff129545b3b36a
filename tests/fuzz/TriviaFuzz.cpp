// The trivia file reader on outside text, and the panel text of every sentence it keeps.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "puzzle/TriviaList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<pondrix::TriviaProblem> problems;
    const pondrix::TriviaList list = pondrix::TriviaList::fromText(
        std::string_view(reinterpret_cast<const char*>(data), size), problems);
    for (const std::string& s : list.sentences()) {
        (void)pondrix::TriviaList::shownText(s);
        (void)pondrix::TriviaList::panelWaitSeconds(s);
    }
    (void)list.pick(size);
    return 0;
}
