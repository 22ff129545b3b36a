#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/KeyValueStore.h"
#include "puzzle/SolutionString.h"
#include "shell/ProgressDocument.h"
#include "shell/ProgressStore.h"
#include "shell/SaveFileCodec.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameProcess.h"

namespace pondrix {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;
using testing::GameProcess;

constexpr int kKills = 104;
constexpr int kLanes = 8;   // games running side by side, each on its own data folder
constexpr int kLevels = 6;  // levels before the per-player order moves quests about

// The words of the quests of the first levels, which stay where the shipped file puts them.
std::vector<std::vector<std::string>> shippedWords() {
    pugi::xml_document doc;
    doc.load_file(PONDRIX_SOURCE_DIR "/assets/wordsCompleteInversed.xml");
    std::vector<std::vector<std::string>> out;
    for (pugi::xml_node level : doc.document_element().children("level")) {
        for (pugi::xml_node game : level.children("game")) {
            out.emplace_back();
            for (const SolutionWord& w : SolutionString::parse(game.text().get()).words)
                out.back().push_back(w.word);
        }
        if (out.size() >= kLevels * ProgressDocument::kGamesPerLevel) break;
    }
    return out;
}

int questsDone(const ProgressDocument& doc) {
    int n = 0;
    for (std::size_t l = 0; l < doc.levelCount(); ++l)
        for (std::size_t q = 0; q < ProgressDocument::kGamesPerLevel; ++q)
            n += std::string(doc.game(l, q).attribute("done").value()) == "1";
    return n;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a kill left in a data folder: both copies must read, and the progress is the larger.
struct OnDisk {
    int progress = 0;
    std::string fault;
};

OnDisk readCopies(const fs::path& data, const fs::path& scratch) {
    OnDisk found;
    const fs::path save = data / ProgressStore::kSaveFile;
    if (fs::exists(save)) {
        const DecodedSave decoded = SaveFileCodec::decode(contents(save));
        ProgressDocument doc;
        std::string reason;
        if (!decoded.ok || !doc.parse(decoded.text, reason)) {
            found.fault = "the save file does not read: " + decoded.reason + reason;
            return found;
        }
        found.progress = questsDone(doc);
    }
    const fs::path store = data / "PondrixVBK.kvs";
    if (fs::exists(store)) {
        // Read from a copy: opening the store itself would tidy the folder the next start checks.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::copy_file(store, scratch / "PondrixVBK.kvs");
        px::KeyValueStore copy(scratch.string(), "PondrixVBK");
        if (!copy.damagedCopy().empty()) {
            found.fault = "the key-value store does not read";
            return found;
        }
        if (auto text = copy.get("dataXML")) {
            ProgressDocument doc;
            std::string reason;
            if (!doc.parse(*text, reason)) {
                found.fault = "the store's copy does not parse: " + reason;
                return found;
            }
            found.progress = std::max(found.progress, questsDone(doc));
        }
    }
    return found;
}

// A script that starts the game and solves the next few quests, each saved when it ends.
std::string playScript(const std::vector<std::vector<std::string>>& words, int firstQuest) {
    std::string s = "wait 7500\n";
    for (int q = firstQuest; q < firstQuest + 4 && q < static_cast<int>(words.size()); ++q) {
        s += "quest " + std::to_string(q / 10) + " " + std::to_string(q % 10) + "\nwait 1100\n";
        for (const std::string& w : words[static_cast<std::size_t>(q)])
            s += "swipe " + w + "\nwait 1500\n";
        s += "wait 2500\n";
    }
    return s + "wait 10000\n";
}

struct Lane {
    px::test::TempFolder folder;
    std::unique_ptr<GameProcess> game;
    std::chrono::steady_clock::time_point killAt;
    int progress = 0;  // the most quests done that any completed save of this lane held
    int runs = 0;
};

// The game killed at random moments of play never leaves a file it cannot read, never comes
// back with less than its last completed save, and its next start clears what the kills left.
TEST(KillDuringPlay, NeverLosesOrBreaksTheSave) {
    const auto words = shippedWords();
    ASSERT_EQ(words.size(), static_cast<std::size_t>(kLevels * 10));
    std::mt19937 random(20260615);
    std::uniform_int_distribution<int> delayMs(50, 4500);
    std::vector<std::unique_ptr<Lane>> lanes;
    for (int i = 0; i < kLanes; ++i) lanes.push_back(std::make_unique<Lane>());
    int kills = 0;
    auto start = [&](Lane& lane) {
        const fs::path dir = lane.folder.path();
        std::ofstream(dir / "play.txt") << playScript(words, std::min(lane.progress, 59));
        lane.game = std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--script", (dir / "play.txt").string(),
                                     "--data-dir", (dir / "data").string(), "--seed",
                                     std::to_string(lane.runs)},
            (dir / "log.txt").string());
        ASSERT_TRUE(lane.game->started());
        lane.killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
        ++lane.runs;
    };
    auto check = [&](Lane& lane) {
        const OnDisk found = readCopies(fs::path(lane.folder.path()) / "data",
                                        fs::path(lane.folder.path()) / "scratch");
        EXPECT_EQ(found.fault, "") << "after run " << lane.runs << "\n" << lane.game->log();
        EXPECT_GE(found.progress, lane.progress)
            << "a start loaded an older copy and saved it, run " << lane.runs;
        lane.progress = std::max(lane.progress, found.progress);
        lane.game.reset();
    };
    for (auto& lane : lanes) start(*lane);
    while (kills < kKills && !HasFailure()) {
        for (auto& lane : lanes) {
            if (!lane->game) continue;
            if (lane->game->waitForExit(0)) {  // its script ended first
                check(*lane);
                start(*lane);
            } else if (std::chrono::steady_clock::now() >= lane->killAt) {
                lane->game->signal(SIGKILL);
                ASSERT_TRUE(lane->game->waitForExit(10000));
                ++kills;
                check(*lane);
                if (kills < kKills) start(*lane);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto& lane : lanes)
        if (lane->game) {
            lane->game->signal(SIGKILL);
            ASSERT_TRUE(lane->game->waitForExit(10000));
            ++kills;
            check(*lane);
        }
    EXPECT_GE(kills, 100);

    // One more start on every folder: it loads at least the last completed save, and removes
    // every temporary file the kills left; nothing was found damaged on the way.
    int total = 0;
    for (auto& lane : lanes) {
        const fs::path data = fs::path(lane->folder.path()) / "data";
        testing::HarnessOptions options;
        options.dataDir = data.string();
        {
            GameHarness game(options);
            game.advance(2500);
            EXPECT_GE(questsDone(game.context().progress()), lane->progress) << data;
            total += lane->progress;
        }
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "left behind: " << entry.path();
            EXPECT_EQ(name.find("damaged"), std::string::npos) << "found damaged: " << entry.path();
        }
    }
    EXPECT_GT(total, 0) << "the kills should land during play, after quests were saved";
    std::printf("kill test: %d kills, %d quests saved over %d folders\n", kills, total, kLanes);
}

}  // namespace
}  // namespace pondrix
