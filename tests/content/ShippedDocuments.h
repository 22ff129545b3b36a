#pragma once
// The shipped puzzle documents and theme word lists, loaded once for the content tests.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "puzzle/WordLists.h"

namespace pondrix::shipped {

struct Content {
    pugi::xml_document levels;
    pugi::xml_document competition;
    WordLists lists;
    std::vector<std::string> listProblems;
    std::string loadError;  // empty when both documents were read
};

/// The shipped content, read from the source tree on first use.
inline const Content& content() {
    static const std::unique_ptr<Content> loaded = [] {
        auto c = std::make_unique<Content>();
        const std::string root = PONDRIX_SOURCE_DIR;
        for (auto [doc, file] : {std::pair{&c->levels, "/assets/wordsCompleteInversed.xml"},
                                 std::pair{&c->competition, "/assets/competition_data.xml"}}) {
            const auto result = doc->load_file((root + file).c_str());
            if (!result) c->loadError += root + file + ": " + result.description() + "\n";
        }
        c->lists = WordLists::loadFolder(root + "/assets/words", c->listProblems);
        return c;
    }();
    return *loaded;
}

}  // namespace pondrix::shipped
