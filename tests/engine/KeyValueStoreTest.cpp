/*
 * Checks that a key-value store keeps committed values through reopening, through a process killed
 * while it commits, and through damage to its file. Each test writes with one store object and
 * judges with a newly opened one, so only what reached the disk counts. A damaged file must be
 * logged and set aside under a new name, after which the store starts empty and can be used again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/KeyValueStore.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    // Binary mode keeps every byte as it is; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(KeyValueStore, CommittedValuesOfAnyBytesSurviveReopening) {
    test::TempFolder dir;
    const std::string folder = dir / "nested/store";  // created on demand
    // The explicit length carries the value past its embedded zero byte. The text has 23
    // characters, so the 24th is the literal's own terminating zero, and the value also ends in
    // one.
    const std::string tricky = std::string("line\nEND 00000000\n\0tail", 24);
    {
        KeyValueStore store(folder, "Game");
        store.set("dataXML", "<update><data iq=\"3.2\"/></update>");
        store.set("gameTimer", "");
        store.set("", "empty key");
        store.set("tricky", tricky);
        store.set("gone", "x");
        store.erase("gone");
        ASSERT_TRUE(store.commit());
        store.set("uncommitted", "lost");
    }
    KeyValueStore store(folder, "Game");
    EXPECT_EQ(store.path(), folder + "/Game.kvs");
    EXPECT_EQ(store.get("dataXML"), "<update><data iq=\"3.2\"/></update>");
    // get returns an optional, so an empty stored value is distinct from a missing key, which
    // would fail this comparison.
    EXPECT_EQ(store.get("gameTimer"), "");
    EXPECT_EQ(store.get(""), "empty key");
    EXPECT_EQ(store.get("tricky"), tricky);
    EXPECT_FALSE(store.has("gone"));
    EXPECT_FALSE(store.get("uncommitted"));
    EXPECT_TRUE(store.damagedCopy().empty());
}

// Each round a child process commits alternating large values as fast as it can and is
// killed at a random moment. The two keys are always written together, so a reopened store
// that mixed two commits, lost its file or went back in time is caught.
TEST(KeyValueStore, KilledCommitsLeaveTheOldOrTheNewValues) {
    test::TempFolder dir;
    // Both values have the same length, so a file mixed from two commits could not be told by its
    // size, only by its content.
    const std::string evenValue(400'000, 'e');
    std::string oddValue(400'000, 'o');
    oddValue[123'456] = '\n';
    {
        KeyValueStore store(dir.path(), "Kill");
        store.set("big", evenValue);
        // Even rounds go with the 'e' value and odd ones with the 'o' value; round 0 starts that
        // rule.
        store.set("round", "0");
        ASSERT_TRUE(store.commit());
    }

    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayUs(0, 25'000);
    long lastRound = 0;
    int advanced = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            KeyValueStore store(dir.path(), "Kill");
            long n = std::stol(store.get("round").value_or("0"));
            // Sent once the store is open, so the random delay is spent on commits and not on
            // starting up.
            if (write(ready[1], "r", 1) != 1) _exit(2);
            for (;;) {
                ++n;
                store.set("big", n % 2 ? oddValue : evenValue);
                store.set("round", std::to_string(n));
                if (!store.commit()) _exit(3);
            }
        }
        // With the parent's write end closed, a child that dies early ends the read below instead
        // of leaving it blocked.
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the store is reopened, or it could still be writing.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An exit code of its own, 2 or 3, means that the pipe write or a commit failed before the
        // kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        // Opened before the store, because damage is reported while the store is being
        // constructed.
        test::LogCapture log;
        KeyValueStore store(dir.path(), "Kill");
        ASSERT_TRUE(store.damagedCopy().empty()) << (log.lines().empty() ? "" : log.lines()[0]);
        auto big = store.get("big");
        auto roundText = store.get("round");
        ASSERT_TRUE(big && roundText);
        long n = std::stol(*roundText);
        EXPECT_GE(n, lastRound);
        // The parity of the round tells which value was written with it: round 7 needs oddValue. A
        // plain true check keeps 400,000 characters out of a failure message.
        EXPECT_TRUE(*big == (n % 2 ? oddValue : evenValue)) << "round " << n;
        if (n > lastRound) ++advanced;
        lastRound = n;
    }
    // If every kill came before the first commit, the checks above would pass without having
    // tested anything.
    EXPECT_GT(advanced, 0) << "no round committed anything before its kill";
    // Temporary files of interrupted commits must be gone by now, since the store was reopened
    // after the last kill.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "Kill.kvs") << "left behind";
    }
}

struct Damage {
    const char* what;
    // Takes the bytes of a sound file and returns the damaged ones.
    std::function<std::string(const std::string&)> apply;
};

// The test framework finds this by argument lookup and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.what;
}

class KeyValueStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KeyValueStoreDamage, IsLoggedKeptAsideAndTheStoreStartsEmpty) {
    test::TempFolder dir;
    {
        KeyValueStore store(dir.path(), "Game");
        store.set("dataXML", "<update><data hints=\"10\"/></update>");
        store.set("gameTimer", "5821");
        ASSERT_TRUE(store.commit());
    }
    const std::string damaged = GetParam().apply(readFile(dir / "Game.kvs"));
    writeFile(dir / "Game.kvs", damaged);

    test::LogCapture log;
    KeyValueStore store(dir.path(), "Game");
    EXPECT_FALSE(store.has("dataXML"));
    EXPECT_FALSE(store.has("gameTimer"));
    EXPECT_EQ(log.count("damaged"), 1);
    EXPECT_EQ(store.damagedCopy(), dir / "Game.kvs.damaged");
    EXPECT_EQ(readFile(dir / "Game.kvs.damaged"), damaged);

    // A new start works, and a second damaged file does not replace the first one's copy.
    store.set("gameTimer", "1");
    ASSERT_TRUE(store.commit());
    // The first copy still exists, so this second damaged file has to get a name of its own,
    // ending in -2.
    writeFile(dir / "Game.kvs", "junk");
    KeyValueStore again(dir.path(), "Game");
    EXPECT_EQ(again.damagedCopy(), dir / "Game.kvs.damaged-2");
    EXPECT_EQ(readFile(dir / "Game.kvs.damaged"), damaged);
}

// The last lambda turns what into the test's name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreDamage,
    ::testing::Values(
        Damage{"Truncated", [](const std::string& s) { return s.substr(0, s.size() - 5); }},
        Damage{"CutInsideAValue", [](const std::string& s) { return s.substr(0, 30); }},
        Damage{"ByteChanged",
               [](const std::string& s) {
                   std::string out = s;
                   // Turns "hints" into "hXnts": the length stays the same, so only a check of the
                   // content can notice it.
                   out[out.find("hints") + 1] = 'X';
                   return out;
               }},
        Damage{"BytesAppended", [](const std::string& s) { return s + "more"; }},
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"PlainText", [](const std::string&) { return std::string("dataXML=<update/>\n"); }}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace px
