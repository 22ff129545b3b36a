#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/ThemeNames.h"

namespace pondrix {
namespace {

// A theme's icon is the frame of its place in the theme list, so the icon table must list the
// themes in exactly that order, and the word lists must be named after the same themes.
TEST(ThemeAssets, IconsAndWordListsFollowTheThemeOrder) {
    std::ifstream in(PONDRIX_SOURCE_DIR "/assets/icons/icons.txt");
    ASSERT_TRUE(in) << "icons.txt is missing";
    std::vector<std::string> iconThemes;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string number, theme;
        std::getline(fields, number, '\t');
        std::getline(fields, theme, '\t');
        iconThemes.push_back(theme);
    }
    auto names = ThemeNames::all();
    ASSERT_EQ(iconThemes.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(iconThemes[i], names[i]) << "icon " << i + 1;
        char number[24];
        std::snprintf(number, sizeof number, "%02zu", i + 1);
        std::string file = std::string(names[i]);
        std::string stem;
        for (char c : file) {
            if (c == ' ')
                stem += '_';
            else if (c != '\'')
                stem += c;
        }
        std::ifstream words(std::string(PONDRIX_SOURCE_DIR "/assets/words/") + number + "_" + stem +
                            ".txt");
        std::string header;
        ASSERT_TRUE(words && std::getline(words, header)) << "no word list for " << names[i];
        EXPECT_EQ(header, "# " + std::string(names[i]));
    }
}

}  // namespace
}  // namespace pondrix
