#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace pondrix {
namespace {

// The folders of the game, lowest first; a folder may include its own headers and those of
// lower ranks only, so menus and competition (the same rank) never include each other.
const std::map<std::string, int> kRank = {{"engine", 0}, {"services", 1}, {"shell", 2},
                                          {"puzzle", 3}, {"menus", 4},    {"competition", 4},
                                          {"game", 5},   {"driver", 6}};

TEST(Layers, NoFolderIncludesAHigherOrSiblingOne) {
    namespace fs = std::filesystem;
    std::vector<std::string> wrong;
    for (const auto& [folder, rank] : kRank) {
        for (const auto& entry : fs::directory_iterator(fs::path(PONDRIX_SOURCE_DIR) / folder)) {
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("#include \"", 0) != 0) continue;
                const std::string target = line.substr(10, line.find('/', 10) - 10);
                auto it = kRank.find(target);
                if (it == kRank.end() || target == folder) continue;
                if (it->second >= rank)
                    wrong.push_back(folder + "/" + entry.path().filename().string() + ": " + line);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
}  // namespace pondrix
