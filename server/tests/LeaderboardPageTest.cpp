// The IQ leaderboard page as a browser shows it: headless Chromium renders it to a PNG (kept
// in the build folder's server-shots/) and its text is checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ServerTestSupport.h"
#include "server/LeaderboardPage.h"

namespace pondrix::server::test {
namespace {

const char* kChromium = "/usr/bin/chromium";

// Runs Chromium headless on url; returns what it printed.
std::string chromium(const std::string& flags, const std::string& url,
                     const std::filesystem::path& profile) {
    // The command goes through a shell: the URL is quoted because of its question mark, while
    // flags stay unquoted so that they can hold several options. Error output is thrown away, so
    // only what Chromium prints on standard output is returned.
    const std::string command = std::string(kChromium) +
                                " --headless --no-sandbox --disable-gpu --hide-scrollbars "
                                "--user-data-dir=" +
                                profile.string() + " " + flags + " '" + url + "' 2>/dev/null";
    // Stays empty if the command can't be started, and the text checks on it then fail.
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a missing or short file gives a size of 0 by 0 or a partly zero one instead of
    // random values.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG stores numbers with the high byte first. After the 8-byte signature and the 8 bytes of
    // chunk length and type come the width at 16 and the height at 20; the bytes 00 00 05 00 give
    // 1280.
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be(16), be(20)};
}

class LeaderboardPageTest : public EngineTest {};

TEST_P(LeaderboardPageTest, ChromiumShowsTheBestPlayersAndTheAskersOwnStanding) {
    ASSERT_TRUE(std::filesystem::exists(kChromium)) << "scripts/setup installs chromium";
    // Apart from the first, these are already form-encoded and sent as they stand. The first is
    // readable text, and its encoded form is put in when it is sent.
    const char* names[] = {"Ann & <Co>", "Zo%C3%AB", "Bob", "Cleo", "Dev", "Eli", "Fay", "Gus"};
    // Players 8board000010 to 8board000017 get IQs from 2500 down to 1450 in steps of 150. The
    // second one, who asks for the page below, has 2350, so the page must show rank 2 and 23.50.
    for (int i = 0; i < 8; ++i) {
        const std::string id = "8board0000" + std::to_string(10 + i);
        post(
            port(), "/Pondrix/games.php",
            "action=sign_in&player_id=" + id + "&name=" + (i == 0 ? "Ann+%26+%3CCo%3E" : names[i]));
        post(port(), "/Pondrix/games.php",
             "action=submit_iq&player_id=" + id + "&iq=" + std::to_string(2500 - 150 * i));
    }
    for (int a : {1, 2, 3})
        post(port(), "/Pondrix/games.php",
             "action=unlock&player_id=8board000011&achievement=" + std::to_string(a));

    const std::string url =
        "http://127.0.0.1:" + std::to_string(port()) + "/leaderboard?player=8board000011";
    // This is the document as Chromium parsed it and wrote it out again, so a name shown as text
    // comes back with its & and < escaped.
    const std::string dom = chromium("--dump-dom", url, folder_->path() / "profile");
    EXPECT_NE(dom.find("Pondrix IQ leaderboard"), std::string::npos) << dom;
    EXPECT_NE(dom.find("Your rank: 2 with an IQ of 23.50"), std::string::npos) << dom;
    EXPECT_NE(dom.find("Ann &amp; &lt;Co&gt;"), std::string::npos);
    EXPECT_EQ(dom.find("<Co>"), std::string::npos) << "a name must never become markup";
    EXPECT_NE(dom.find("Zo\xC3\xAB"), std::string::npos);
    EXPECT_NE(dom.find("<li class=\"unlocked\">✓ 10 quests</li>"), std::string::npos) << dom;
    EXPECT_NE(dom.find("<li class=\"locked\">100 quests</li>"), std::string::npos);
    // All eight ids begin with this prefix, so one search covers the asker and everyone else.
    EXPECT_EQ(dom.find("8board0000"), std::string::npos) << "no player id on the page";

    const std::filesystem::path shots = PONDRIX_SERVER_SHOTS;
    std::filesystem::create_directories(shots);
    for (const auto& [w, h] : {std::pair(480, 800), std::pair(1280, 720)}) {
        const auto png =
            shots / ("leaderboard-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        // The folder outlives the test, so an old picture could otherwise pass for a new one.
        std::filesystem::remove(png);
        chromium("--window-size=" + std::to_string(w) + "," + std::to_string(h) +
                     " --screenshot=" + png.string(),
                 url, folder_->path() / "profile");
        ASSERT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_EQ(pngSize(png), std::pair(w, h));
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << "an empty page";
    }
}

TEST(LeaderboardPage, AnEmptyBoardAndAnUnknownPlayerSaySo) {
    // The second argument says whether a player was asked for: with true and no standing the page
    // says so, with false it leaves the section out.
    const std::string page = renderLeaderboardPage({}, true, std::nullopt);
    EXPECT_NE(page.find("No IQ scores yet."), std::string::npos);
    EXPECT_NE(page.find("has not signed in"), std::string::npos);
    EXPECT_EQ(renderLeaderboardPage({}, false, std::nullopt).find("Your standing"),
              std::string::npos);
    // An IQ is kept in hundredths, and the fraction always has two digits: 5 becomes 0.05, not
    // 0.5.
    EXPECT_EQ(iqText(1234), "12.34");
    EXPECT_EQ(iqText(5), "0.05");
    EXPECT_EQ(iqText(100), "1.00");
}

// One engine is enough for the browser run, unlike the other suites, which run on all of
// engines().
INSTANTIATE_TEST_SUITE_P(Engines, LeaderboardPageTest, testing::Values("sqlite"), engineName);

}  // namespace
}  // namespace pondrix::server::test
