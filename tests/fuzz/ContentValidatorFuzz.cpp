// The content validator on outside level and competition documents, with the shipped word
// lists.

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "puzzle/ContentValidator.h"
#include "puzzle/WordLists.h"

namespace {

const pondrix::WordLists& lists() {
    static const pondrix::WordLists loaded = [] {
        std::vector<std::string> problems;
        return pondrix::WordLists::loadFolder(PONDRIX_SOURCE_DIR "/assets/words", problems);
    }();
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    pondrix::ContentValidator validator(&lists());
    (void)validator.validateDocument(doc);
    return 0;
}
