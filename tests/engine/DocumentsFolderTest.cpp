/*
 * Checks that a documents folder keeps file access below its root, lands writes in the order asked
 * and reports results only through the event loop. An asynchronous write has two stages: the text
 * reaches the disk, which flush waits for, and then the completion runs in a later frame. The
 * tests drive these stages apart with flush and loop.advance, on a real temporary folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/DocumentsFolder.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

namespace fs = std::filesystem;

class DocumentsFolderTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    // One level below the temporary folder, so that a name climbing out of the root would land in
    // dir, where the test can look for it.
    std::string root = dir / "docs";
    // docs is built from root and loop, so both must stay declared before it.
    EventLoop loop;
    DocumentsFolder docs{root, loop};
};

TEST_F(DocumentsFolderTest, NamesThatClimbOutOfTheRootAreRefused) {
    for (const char* name :
         {"..", "../outside.txt", "game/../../outside.txt", "game/..", "/tmp/x", ""}) {
        SCOPED_TRACE(name);
        test::LogCapture log;
        EXPECT_EQ(docs.resolve(name), "");
        // Counted before the calls below, so it covers resolve alone.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_FALSE(docs.exists(name));
        EXPECT_FALSE(docs.readText(name));
        EXPECT_FALSE(docs.writeTextNow(name, "x"));

        std::vector<bool> results;
        docs.writeTextAsync(name, "x", [&](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(results.empty()) << "answered inside the call";
        loop.advance(20);
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    EXPECT_FALSE(fs::exists(dir / "outside.txt"));
    EXPECT_EQ(docs.resolve("air.vbk.pondrix/./data.dtb"), root + "/air.vbk.pondrix/data.dtb");
}

TEST_F(DocumentsFolderTest, AsyncWritesLandInOrderAndReportOnTheLoop) {
    std::vector<std::string> reports;
    for (const char* text : {"first", "second", "third"}) {
        // text is captured by value, because the completion runs after the loop over the texts has
        // ended.
        docs.writeTextAsync("air.vbk.pondrix/data.dtb", text, [&, text](bool ok) {
            reports.push_back(std::string(text) + (ok ? " ok" : " failed"));
        });
    }
    docs.flush();
    EXPECT_EQ(docs.readText("air.vbk.pondrix/data.dtb"), "third");
    EXPECT_TRUE(reports.empty()) << "completions must wait for a frame of the loop";

    loop.advance(20);
    EXPECT_EQ(reports, (std::vector<std::string>{"first ok", "second ok", "third ok"}));
    // Only the target is left: no temporary file stays beside it.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(root + "/air.vbk.pondrix")) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"data.dtb"});
}

TEST_F(DocumentsFolderTest, CompletionsArriveThroughFramesWithoutFlush) {
    bool done = false;
    docs.writeTextAsync("note.txt", "hello", [&](bool ok) { done = ok; });
    // The write itself waits for the disk, which a loaded machine may take seconds to give.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < until) {
        loop.advance(16);
        // advance moves only the loop's own time; the sleep gives the write real time to finish.
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(docs.readText("note.txt"), "hello");
}

TEST_F(DocumentsFolderTest, WritesReplaceExistingFilesAndTheNowWriteWaitsForQueuedOnes) {
    // The long first text shows that a shorter write leaves no old tail behind.
    ASSERT_TRUE(docs.writeTextNow("save.xml", std::string(100'000, 'o')));
    docs.writeTextAsync("save.xml", "queued");
    // Had this write gone ahead of the queued one, the file would end up holding "queued".
    ASSERT_TRUE(docs.writeTextNow("save.xml", "now"));
    docs.flush();
    EXPECT_EQ(docs.readText("save.xml"), "now");
    EXPECT_TRUE(docs.exists("save.xml"));
    EXPECT_FALSE(docs.exists("other.xml"));
    EXPECT_FALSE(docs.readText("other.xml"));
}

TEST_F(DocumentsFolderTest, AFailedWriteIsReportedAndLogged) {
    fs::create_directories(root + "/taken/inside");  // a folder stands where the file would go
    test::LogCapture log;
    std::vector<bool> results;
    docs.writeTextAsync("taken", "text", [&](bool ok) { results.push_back(ok); });
    docs.flush();
    loop.advance(20);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(log.count("write of " + root + "/taken failed"), 1);
    // The failed write must leave the folder and what is in it in place.
    EXPECT_TRUE(fs::is_directory(root + "/taken/inside"));
}

TEST(DocumentsFolder, DestructionFinishesQueuedWrites) {
    test::TempFolder dir;
    EventLoop loop;
    {
        DocumentsFolder docs(dir.path(), loop);
        for (int i = 0; i < 20; ++i) {
            docs.writeTextAsync("f" + std::to_string(i),
                                std::string(50'000, static_cast<char>('a' + i % 26)),
                                [](bool) { ADD_FAILURE() << "called after destruction"; });
        }
    }
    // docs is gone but the loop lives on: a completion still waiting in it would run here and fail
    // the test.
    loop.advance(20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(fs::file_size(dir / ("f" + std::to_string(i))), 50'000u);
    }
}

}  // namespace
}  // namespace px
