/*
 * Exercises the progress store over a real temporary folder: where it loads from, when it writes,
 * and what is on disk after damage, interruption or a kill. Shell builds the loop, key-value
 * store, documents folder and save slot around one ProgressStore, and a second Shell over the same
 * folder plays the next start. Tests seed the store copy and the save file, load, change the
 * document, call saveXML, then step the loop and settle before reading the disk. Table cases wipe
 * the folder first, as leftovers would decide the next load.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "shell/ProgressStore.h"
#include "shell/SaveFileCodec.h"

namespace pondrix {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A progress document text with the given hints, identifier and number of fresh levels.
std::string progressText(const std::string& hints, std::size_t levels,
                         const std::string& id = "samsung#SM-G960F#4abcdefghijk") {
    ProgressDocument doc;
    std::string reason;
    EXPECT_TRUE(doc.parse("<update><data><hints>" + hints + "</hints><uniqueID>" + id +
                              "</uniqueID></data><words/></update>",
                          reason));
    doc.addNewLevels(levels);
    return doc.serialize();
}

/// A document of three levels with the first `done` quests solved (a level whose ten are
/// solved is done too) and `revealed` letters of quest 0 of level 2 shown by hints.
std::string progressWith(std::size_t done, std::size_t revealed, const std::string& hints = "5") {
    ProgressDocument doc;
    std::string reason;
    EXPECT_TRUE(doc.parse(progressText(hints, 3), reason)) << reason;
    // The count runs over the levels in order: q = 13 is quest 3 of level 1. With done at 20,
    // levels 0 and 1 are complete and marked. It must not exceed 30, the number of quests in three
    // levels.
    for (std::size_t q = 0; q < done; ++q) {
        doc.game(q / 10, q % 10).attribute("done") = "1";
        if (q % 10 == 9) doc.level(q / 10).attribute("done") = "1";
    }
    std::string record;
    // Builds eight marks in two groups of four: revealed 3 gives 1,1,1,0|0,0,0,0.
    for (std::size_t k = 0; k < 8; ++k)
        record += std::string(k ? (k == 4 ? "|" : ",") : "") + (k < revealed ? "1" : "0");
    doc.game(2, 0).attribute("hints") = record.c_str();
    return doc.serialize();
}

/// The objects the shell owns around the progress store, over one folder on disk. Building
/// a second one over the same folder is the next start of the program.
struct Shell {
    // The loop is declared first, so it exists before the members that take it and is destroyed
    // after them; progress, built from the others, is destroyed first.
    explicit Shell(const fs::path& root)
        : store(root.string(), "PondrixVBK"),
          folder((root / "docs").string(), loop),
          slot(loop),
          progress(loop, store, folder, slot) {}

    /// Loads with the shipped default and a known device.
    void load(std::size_t levels = 1, DeviceNames device = {"samsung", "SM-G960F"}) {
        // The sources are functions that are moved into the store, so device is captured by value
        // and does not depend on this call's parameter.
        ProgressSources sources;
        sources.readDefault = [] {
            return std::optional<std::string>(readFile(PONDRIX_SOURCE_DIR "/assets/progress.xml"));
        };
        sources.deviceNames = [device] { return device; };
        progress.load(levels, std::move(sources), [this] { ++ready; });
    }
    /// Lets the delayed commit and the background file write finish.
    void settle() {
        // Time passes first, so that a delayed commit falls due; then flush waits for the file
        // write; then a last step lets the loop handle what the write left for it.
        loop.advance(200);
        folder.flush();
        loop.advance(20);
    }

    px::EventLoop loop;
    px::KeyValueStore store;
    px::DocumentsFolder folder;
    SaveSlot slot;
    ProgressStore progress;
    int ready = 0;
};

class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable array and not a string
        // literal.
        char pattern[] = "/tmp/pondrix-progress-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // The capture refers to this fixture, so the earlier one is kept and put back in TearDown
        // before log_ goes away.
        previousCapture_ =
            px::setLogCapture([this](std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        px::setLogCapture(previousCapture_);
        fs::remove_all(root_);
    }

    fs::path saveFile() const { return root_ / "docs" / ProgressStore::kSaveFile; }
    fs::path docs(const std::string& relative) const { return root_ / "docs" / relative; }

    /// Puts a store copy in place as an earlier run would have left it.
    void seedStore(const std::string& copy) {
        px::KeyValueStore store(root_.string(), "PondrixVBK");
        store.set("dataXML", copy);
        // The commit must succeed here, because the Shell built next opens its own store and sees
        // what is on disk.
        ASSERT_TRUE(store.commit());
    }
    /// The store's committed copy as the next start would read it.
    std::optional<std::string> committedCopy() const {
        // A new store object reads the folder again, so the answer shows what was committed and
        // not what the running shell holds in memory.
        return px::KeyValueStore(root_.string(), "PondrixVBK").get("dataXML");
    }
    /// The document the save file holds, or a failure reason.
    std::string saveFileText() const {
        DecodedSave back = SaveFileCodec::decode(readFile(saveFile()));
        // A failure comes back as text with a fixed beginning, so a comparison with the expected
        // document fails and prints the reason.
        return back.ok ? back.text : "undecodable: " + back.reason;
    }
    bool logMentions(const std::string& part) const {
        for (const auto& line : log_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    fs::path root_;
    std::vector<std::string> log_;
    std::function<void(std::string_view)> previousCapture_;
};

TEST_F(ProgressStoreTest, NewPlayerGetsAnIdentifierAndIsWrittenHalfASecondAfterLoading) {
    std::string id;
    {
        Shell shell(root_);
        shell.load(60);
        ASSERT_EQ(shell.ready, 1);
        EXPECT_EQ(shell.progress.source(), ProgressStore::Source::Default);
        ProgressDocument& doc = shell.progress.document();
        id = doc.field("uniqueID");
        EXPECT_TRUE(std::regex_match(id, std::regex("samsung#SM-G960F#[0-9][0-9a-z]{11}"))) << id;
        EXPECT_EQ(doc.levelCount(), 60u);
        EXPECT_EQ(doc.field("hints"), "10");

        shell.loop.advance(490);
        EXPECT_EQ(shell.progress.writes(), 0);
        shell.loop.advance(20);
        EXPECT_EQ(shell.progress.writes(), 1);
        shell.settle();
        EXPECT_EQ(committedCopy(), doc.serialize());
        EXPECT_EQ(saveFileText(), doc.serialize());
    }
    // The next start finds the store copy and keeps the identifier.
    Shell again(root_);
    again.load(60);
    EXPECT_EQ(again.progress.source(), ProgressStore::Source::Store);
    EXPECT_EQ(again.progress.document().field("uniqueID"), id);
}

TEST_F(ProgressStoreTest, StoreCopyGetsNewLevelsAndIsSavedAtOnceWithItsIdentifierAsItIs) {
    // The store copy carries the short identifier a. A new one is made when the shipped default is
    // loaded, while a copy already saved keeps what it has.
    seedStore(progressText("7", 50, "a"));
    Shell shell(root_);
    shell.load(60);
    ASSERT_EQ(shell.ready, 1);
    EXPECT_EQ(shell.progress.source(), ProgressStore::Source::Store);
    EXPECT_EQ(shell.progress.document().levelCount(), 60u);
    EXPECT_EQ(shell.progress.document().field("uniqueID"), "a");
    EXPECT_EQ(shell.progress.writes(), 1) << "saved before any time passes";
    shell.settle();
    EXPECT_EQ(saveFileText(), shell.progress.document().serialize());
}

TEST_F(ProgressStoreTest, TenSavesInASecondAfterAWriteGiveOneTrailingWriteThreeSecondsLater) {
    seedStore(progressText("0", 5));
    Shell shell(root_);
    shell.load(5);
    ASSERT_EQ(shell.progress.writes(), 1);  // the save at load time, at 0 ms

    // Nine pauses of 100 ms put the tenth call at 900 ms. The wait of 3 s counts from the latest
    // call, so the trailing write falls at 3900 ms: not yet there at 3890, done at 3910. The
    // loop's clock starts at 0, which the subtractions below rely on.
    for (int i = 1; i <= 10; ++i) {
        shell.progress.document().setField("hints", std::to_string(i));
        shell.progress.saveXML();
        if (i < 10) shell.loop.advance(100);
    }
    const double tenthCall = shell.loop.now();
    shell.loop.advance(1000 - tenthCall);
    EXPECT_EQ(shell.progress.writes(), 1) << "nothing written in that second";
    shell.loop.advance(tenthCall + 2990 - shell.loop.now());
    EXPECT_EQ(shell.progress.writes(), 1);
    shell.loop.advance(20);
    EXPECT_EQ(shell.progress.writes(), 2);
    shell.loop.advance(10000);
    EXPECT_EQ(shell.progress.writes(), 2) << "exactly one trailing write";
    shell.settle();
    EXPECT_NE(committedCopy()->find("<hints>10</hints>"), std::string::npos);
    EXPECT_NE(saveFileText().find("<hints>10</hints>"), std::string::npos);

    // More than 3 s after the last write, a save writes at once; 2.9 s after one it waits.
    shell.progress.saveXML();
    EXPECT_EQ(shell.progress.writes(), 3);
    shell.loop.advance(2900);
    shell.progress.saveXML();
    EXPECT_EQ(shell.progress.writes(), 3);
    shell.loop.advance(3020);
    EXPECT_EQ(shell.progress.writes(), 4);
}

TEST_F(ProgressStoreTest, FlushWritesTheTrailingSaveBeforeTheProgramEnds) {
    seedStore(progressText("0", 1));
    {
        Shell shell(root_);
        shell.load(1);
        shell.progress.document().setField("hints", "33");
        shell.progress.saveXML();  // within 3 s of the load's write: waits in the slot
        EXPECT_EQ(shell.progress.writes(), 1);
        // The loop is not advanced after saveXML, so the slot's timer cannot have caused this
        // second write.
        shell.progress.flush();
        EXPECT_EQ(shell.progress.writes(), 2);
    }
    EXPECT_NE(committedCopy()->find("<hints>33</hints>"), std::string::npos);
    EXPECT_NE(saveFileText().find("<hints>33</hints>"), std::string::npos);
}

TEST_F(ProgressStoreTest, DamagedCopiesArePassedOverAndKeptAsideBeforeTheyAreReplaced) {
    const std::string goodFile = SaveFileCodec::encode(progressText("42", 3));
    const std::string garbageFile = "\xFF\xFE\x00junk";
    // Encoded correctly but with the wrong root, so it passes decoding and is refused when it is
    // parsed.
    const std::string notProgress = SaveFileCodec::encode("<settings><a/></settings>");
    const std::string truncatedFile = goodFile.substr(0, goodFile.size() / 2);
    struct Case {
        const char* what;
        std::optional<std::string> storeCopy;
        std::optional<std::string> file;
        bool earlierDamagedFileCopy;
        ProgressStore::Source source;
        std::string hints;
        std::vector<std::pair<std::string, std::string>> keptAside;  // name, content
    };
    // Each row gives the copies found at start, the one that must win and the files that must hold
    // the losers' exact bytes. A damaged save file is kept as data.dtb.damaged, or with .2 added
    // when that name is taken. An empty keptAside means that nothing is checked for that row, not
    // that nothing was kept.
    const std::vector<Case> cases = {
        {"damaged store copy, good save file",
         "<update><data>",
         goodFile,
         false,
         ProgressStore::Source::SaveFile,
         "42",
         {{ProgressStore::kDamagedStoreCopy, "<update><data>"}}},
        {"undecodable save file",
         std::nullopt,
         garbageFile,
         false,
         ProgressStore::Source::Default,
         "10",
         {{"air.vbk.pondrix/data.dtb.damaged", garbageFile}}},
        {"save file cut in half",
         std::nullopt,
         truncatedFile,
         false,
         ProgressStore::Source::Default,
         "10",
         {{"air.vbk.pondrix/data.dtb.damaged", truncatedFile}}},
        {"save file holding another document",
         std::nullopt,
         notProgress,
         false,
         ProgressStore::Source::Default,
         "10",
         {{"air.vbk.pondrix/data.dtb.damaged", notProgress}}},
        {"both damaged",
         "not xml",
         garbageFile,
         false,
         ProgressStore::Source::Default,
         "10",
         {{ProgressStore::kDamagedStoreCopy, "not xml"},
          {"air.vbk.pondrix/data.dtb.damaged", garbageFile}}},
        {"an earlier damaged copy is never replaced",
         std::nullopt,
         garbageFile,
         true,
         ProgressStore::Source::Default,
         "10",
         {{"air.vbk.pondrix/data.dtb.damaged", "earlier"},
          {"air.vbk.pondrix/data.dtb.damaged.2", garbageFile}}},
        {"good store copy wins over a damaged save file",
         progressText("5", 2),
         garbageFile,
         false,
         ProgressStore::Source::Store,
         "5",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(root_);
        log_.clear();
        if (c.storeCopy) seedStore(*c.storeCopy);
        if (c.file) writeFile(saveFile(), *c.file);
        if (c.earlierDamagedFileCopy)
            writeFile(docs("air.vbk.pondrix/data.dtb.damaged"), "earlier");

        Shell shell(root_);
        shell.load(3);
        ASSERT_EQ(shell.ready, 1);
        EXPECT_EQ(shell.progress.source(), c.source);
        EXPECT_EQ(shell.progress.document().field("hints"), c.hints);
        if (!c.keptAside.empty()) {
            EXPECT_TRUE(logMentions("passing over it"));
        }

        // A document from the shipped default is written half a second after loading; 600 ms
        // covers that before the disk is read.
        shell.loop.advance(600);  // the save after loading
        shell.settle();
        ASSERT_GE(shell.progress.writes(), 1);
        for (const auto& [name, content] : c.keptAside) {
            EXPECT_EQ(readFile(docs(name)), content) << name;
        }
        // Both places now hold the loaded document.
        EXPECT_EQ(committedCopy(), shell.progress.document().serialize());
        EXPECT_EQ(saveFileText(), shell.progress.document().serialize());
    }
}

TEST_F(ProgressStoreTest, EverySavedCopyReadsBackWhateverBytesCameIn) {
    // Older builds saved identifiers with the device's raw bytes in the store copy.
    std::string brokenCopy = progressText("42", 3);
    // 16 is the length of samsung#SM-G960F, so the rest of the identifier stays and the result
    // reads Acme, a lone byte E9, then #M#4abcdefghijk.
    brokenCopy.replace(brokenCopy.find("samsung#SM-G960F"), 16, "Acme\xE9#M");
    // A numeric reference to a surrogate names no character, and this copy is treated as damaged.
    // A broken byte, in contrast, is replaced by U+FFFD and the progress around it is kept.
    const std::string surrogateCopy =
        "<update><data><hints>8</hints><x>&#xD800;</x></data>"
        "<words/></update>";
    struct Case {
        const char* what;
        std::optional<std::string> storeCopy;
        DeviceNames device;
        ProgressStore::Source source;
        std::string hints;
        std::string idPrefix;
        std::optional<std::string> damagedStoreCopy;
    };
    const std::vector<Case> cases = {
        {"a new player on a device whose names are not UTF-8",
         std::nullopt,
         {"Acme\xE9", "Model\xFF"},
         ProgressStore::Source::Default,
         "10",
         "Acme\xEF\xBF\xBD#Model\xEF\xBF\xBD#",
         std::nullopt},
        {"a store copy with a broken byte keeps its progress",
         brokenCopy,
         {"samsung", "SM-G960F"},
         ProgressStore::Source::Store,
         "42",
         "Acme\xEF\xBF\xBD#M#4abcdefghijk",
         brokenCopy},
        {"a store copy naming a surrogate is damaged",
         surrogateCopy,
         {"samsung", "SM-G960F"},
         ProgressStore::Source::Default,
         "10",
         "samsung#SM-G960F#",
         surrogateCopy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(root_);
        if (c.storeCopy) seedStore(*c.storeCopy);
        Shell shell(root_);
        shell.load(3, c.device);
        ASSERT_EQ(shell.ready, 1);
        EXPECT_EQ(shell.progress.source(), c.source);
        EXPECT_EQ(shell.progress.document().field("hints"), c.hints);
        EXPECT_EQ(shell.progress.document().field("uniqueID").rfind(c.idPrefix, 0), 0u)
            << shell.progress.document().field("uniqueID");
        shell.loop.advance(600);
        shell.settle();
        ASSERT_GE(shell.progress.writes(), 1);
        EXPECT_EQ(saveFileText(), shell.progress.document().serialize());
        EXPECT_EQ(committedCopy(), shell.progress.document().serialize());
        // The copy kept aside holds the bytes as they were found, before any replacement.
        if (c.damagedStoreCopy) {
            EXPECT_EQ(readFile(docs(ProgressStore::kDamagedStoreCopy)), *c.damagedStoreCopy);
        }

        // Whatever a screen later puts in the document, what is saved reads back.
        shell.progress.document().setField("video_reward", "2026-5-15\xC3");
        // This passes the 3 s pause after a write, so saveXML writes at once and settle is enough
        // to see the result.
        shell.loop.advance(3100);
        shell.progress.saveXML();
        shell.settle();
        EXPECT_EQ(saveFileText().find("undecodable"), std::string::npos) << saveFileText();
        EXPECT_NE(saveFileText().find("<video_reward>2026-5-15\xEF\xBF\xBD</video_reward>"),
                  std::string::npos);
    }
}

TEST_F(ProgressStoreTest, TheCopyHoldingMoreProgressWinsAndTheOtherIsKeptAside) {
    struct Case {
        const char* what;
        std::string storeCopy, fileCopy;
        ProgressStore::Source source;
        const char* keptAside;  // the relative name of the losing copy, or nullptr
    };
    // Done marks are compared first and revealed letters next: 6 done beats 5 done with 8 letters.
    // On a full tie the store copy wins, and the file is kept aside only if the two differ, which
    // is why one row uses hints 9 and 4 and the last uses equal texts.
    const std::vector<Case> cases = {
        {"the save file has 20 quests done, the store copy 10", progressWith(10, 0),
         progressWith(20, 0), ProgressStore::Source::SaveFile, ProgressStore::kOlderStoreCopy},
        {"the store copy has 20 quests done, the save file 10", progressWith(20, 0),
         progressWith(10, 0), ProgressStore::Source::Store, ProgressStore::kOlderSaveFile},
        {"more letters revealed in the save file", progressWith(5, 1), progressWith(5, 3),
         ProgressStore::Source::SaveFile, ProgressStore::kOlderStoreCopy},
        {"done marks count before revealed letters", progressWith(6, 0), progressWith(5, 8),
         ProgressStore::Source::Store, ProgressStore::kOlderSaveFile},
        {"equal progress: the store copy, read first", progressWith(5, 2, "9"),
         progressWith(5, 2, "4"), ProgressStore::Source::Store, ProgressStore::kOlderSaveFile},
        {"the same document", progressWith(5, 2), progressWith(5, 2), ProgressStore::Source::Store,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(root_);
        seedStore(c.storeCopy);
        const std::string fileBytes = SaveFileCodec::encode(c.fileCopy);
        writeFile(saveFile(), fileBytes);

        Shell shell(root_);
        shell.load(3);
        ASSERT_EQ(shell.ready, 1);
        EXPECT_EQ(shell.progress.source(), c.source);
        const std::string& winner =
            c.source == ProgressStore::Source::Store ? c.storeCopy : c.fileCopy;
        // Both copies already have three levels and a full identifier, so load(3) changes nothing
        // and the winner must come out byte for byte.
        EXPECT_EQ(shell.progress.document().serialize(), winner);
        shell.loop.advance(600);
        shell.settle();
        EXPECT_EQ(committedCopy(), winner);
        EXPECT_EQ(saveFileText(), winner);
        // Both names are looked at, so a winner kept aside by mistake is caught as well.
        for (const char* aside : {ProgressStore::kOlderStoreCopy, ProgressStore::kOlderSaveFile}) {
            if (c.keptAside && std::string(aside) == c.keptAside) {
                // The save file is kept aside in its encoded form and the store copy as its plain
                // text, each just as it was found.
                EXPECT_EQ(readFile(docs(aside)),
                          c.source == ProgressStore::Source::Store ? fileBytes : c.storeCopy);
            } else {
                EXPECT_FALSE(fs::exists(docs(aside))) << aside;
            }
        }
    }
}

// The order matters for a stop between the two: the store copy then holds the new text while the
// save file still holds the older one whole.
TEST_F(ProgressStoreTest, EachWriteMakesTheStoreCopyLastBeforeTheSaveFileIsReplaced) {
    seedStore(progressText("1", 2));
    Shell shell(root_);
    shell.load(2);
    shell.settle();
    shell.loop.advance(3100);
    shell.progress.document().setField("hints", "2");
    int storeCopiesSeenAtFileWrites = 0;
    // Connected after the write made by the load has settled, so the count covers the one save
    // below.
    shell.progress.onFileWritten().connect([&](bool) {
        // By the time the new save file is in place the store copy read first holds it too.
        if (committedCopy() == shell.progress.document().serialize()) ++storeCopiesSeenAtFileWrites;
    });
    shell.progress.saveXML();
    // Checked before the loop moves, so the commit must have happened inside saveXML.
    EXPECT_EQ(committedCopy(), shell.progress.document().serialize())
        << "committed at once, not later";
    shell.settle();
    EXPECT_EQ(storeCopiesSeenAtFileWrites, 1);
    EXPECT_EQ(saveFileText(), shell.progress.document().serialize());
}

TEST_F(ProgressStoreTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart) {
    // A leftover is known by the name of a saved or kept file followed by .tmp- and six letters or
    // digits, inside the game's folder.
    const std::vector<std::string> ours = {
        "air.vbk.pondrix/data.dtb.tmp-a1B2c3",
        "air.vbk.pondrix/data.dtb.tmp-ZZZZZZ",
        "air.vbk.pondrix/data.dtb.damaged.2.tmp-x9y8z7",
        "air.vbk.pondrix/dataXML.damaged.tmp-000000",
        "air.vbk.pondrix/dataXML.older.tmp-qwerty",
    };
    const std::vector<std::string> notOurs = {
        "air.vbk.pondrix/notes.txt.tmp-a1B2c3",   // another file's
        "air.vbk.pondrix/data.dtb.tmp-short",     // not a name the writer makes
        "air.vbk.pondrix/data.dtb.tmp-a1B2c3.x",  // not a name the writer makes
        "air.vbk.pondrix/data.dtb.damaged",       // a kept copy, not a temporary
        "data.dtb.tmp-a1B2c3",                    // outside the game's folder
        "air.vbk.brisk.mosaics/data.dtb.tmp-a1B2c3",
    };
    for (const auto& name : ours) writeFile(docs(name), "half a save");
    for (const auto& name : notOurs) writeFile(docs(name), "someone else's");
    // Its name fits the pattern, with six letters after .tmp-, but it is a folder and must stay.
    fs::create_directories(docs("air.vbk.pondrix/data.dtb.tmp-folder"));

    Shell shell(root_);
    shell.load(1);
    // No loop time has passed here: the removal is finished by the time load returns.
    for (const auto& name : ours) EXPECT_FALSE(fs::exists(docs(name))) << name;
    for (const auto& name : notOurs) EXPECT_EQ(readFile(docs(name)), "someone else's") << name;
    EXPECT_TRUE(fs::is_directory(docs("air.vbk.pondrix/data.dtb.tmp-folder")));
    EXPECT_TRUE(logMentions("removed 5 temporary files"));
}

TEST_F(ProgressStoreTest, AFailingReadIsTriedFiveTimesInAll) {
    struct Case {
        int failures;
        bool ready;
        int reads;
    };
    // The read counter is compared before it is raised, so with 4 failures the values 0 to 3 fail
    // and the fifth read succeeds. With 5 the last try fails too and the store gives up; 50 shows
    // that no sixth try follows.
    const std::vector<Case> cases = {{0, true, 1}, {4, true, 5}, {5, false, 5}, {50, false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failures);
        fs::remove_all(root_);
        fs::create_directories(root_);
        Shell shell(root_);
        int reads = 0;
        ProgressSources sources;
        sources.readDefault = [&]() -> std::optional<std::string> {
            if (reads++ < c.failures) return std::nullopt;
            return progressText("10", 1, "a");
        };
        shell.progress.load(1, std::move(sources), [&] { ++shell.ready; });
        shell.loop.advance(1000);
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(shell.ready, c.ready ? 1 : 0);
        EXPECT_EQ(shell.progress.state(),
                  c.ready ? ProgressStore::State::Ready : ProgressStore::State::GaveUp);
        if (!c.ready) {
            // Nothing loaded: a save must not put an empty document anywhere.
            shell.progress.saveXML();
            shell.settle();
            EXPECT_EQ(shell.progress.writes(), 0);
            EXPECT_FALSE(committedCopy());
            EXPECT_FALSE(fs::exists(saveFile()));
        } else {
            // Without device names the identifier falls back to PC.
            EXPECT_EQ(shell.progress.document().field("uniqueID").rfind("PC#PC#", 0), 0u);
        }
    }
}

TEST_F(ProgressStoreTest, GameTimerThatIsNotANumberBecomesZero) {
    struct Case {
        std::optional<std::string> stored;
        std::string after;
    };
    // The text is judged as a whole, so 12x becomes 0. A valid number keeps its stored text: the 7
    // with spaces around it is not rewritten.
    const std::vector<Case> cases = {
        {std::nullopt, "0"}, {"", "0"},      {"abc", "0"},   {"NaN", "0"},
        {"12x", "0"},        {"125", "125"}, {"3.5", "3.5"}, {" 7 ", " 7 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        fs::remove_all(root_);
        fs::create_directories(root_);
        Shell shell(root_);
        // Set in the shell's own store without a commit; the save after loading is what brings it
        // to disk.
        if (c.stored) shell.store.set("gameTimer", *c.stored);
        shell.load();
        EXPECT_EQ(shell.store.get("gameTimer"), c.after);
        shell.loop.advance(600);
        shell.settle();
        EXPECT_EQ(px::KeyValueStore(root_.string(), "PondrixVBK").get("gameTimer"), c.after)
            << "committed with the save";
    }
}

TEST_F(ProgressStoreTest, KillingTheProgramDuringSavesLosesNothingAnEarlierSaveWrote) {
    // A child saves a large document over and over, reporting each save once it is on disk;
    // it is killed at a random moment, most likely in the middle of a write.
    std::mt19937 random(99);
    // The folder is not wiped between rounds, so a later round starts from what the killed child
    // left behind. The rounds wait for 2, 3 and 4 reports before the kill.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            // After the fork the inherited capture would fill a log_ that the parent cannot see.
            px::setLogCapture({});
            Shell shell(root_);
            // 3000 levels make the text large, so a write takes longer and the kill is more likely
            // to land in one.
            shell.load(3000);
            for (int k = 1; k < 1000000; ++k) {
                shell.progress.document().setField("hints", std::to_string(k));
                // A step of more than 3 s lets saveXML write at once; the next step of 101 ms
                // covers the store's commit, and flush waits for the file. The report goes out
                // after these, so a number in the pipe means that both copies are on disk.
                shell.loop.frame(shell.loop.now() + 3001);
                shell.progress.saveXML();
                shell.loop.frame(shell.loop.now() + 101);  // the store's commit
                shell.folder.flush();
                if (write(fds[1], &k, sizeof k) != sizeof k) break;
            }
            // _exit leaves without destructors or exit handlers, so the child cannot go on to the
            // fixture's TearDown and remove the folder under test.
            _exit(0);
        }
        // The parent must drop its own write end, or the read that drains the pipe after the kill
        // would never see its end.
        close(fds[1]);
        int reported = 0;
        int k = 0;
        while (reported < 2 + round && read(fds[0], &k, sizeof k) == sizeof k) reported = k;
        // A pause of less than 40 ms, so the kill falls at varying points of the save cycle.
        usleep(static_cast<useconds_t>(random() % 40000));
        kill(pid, SIGKILL);
        int status = 0;
        // Reaps the child. Once it is gone no write end is open, so the next loop can drain the
        // last reports and stop.
        waitpid(pid, &status, 0);
        while (read(fds[0], &k, sizeof k) == sizeof k) reported = k;
        close(fds[0]);
        ASSERT_GE(reported, 2 + round);

        auto hintsIn = [](const std::string& text) {
            ProgressDocument doc;
            std::string reason;
            EXPECT_TRUE(doc.parse(text, reason)) << reason;
            return std::atoi(doc.field("hints").c_str());
        };
        const std::optional<std::string> copy = committedCopy();
        ASSERT_TRUE(copy);
        // At least, not exactly: the child may have finished a save and been killed before
        // reporting it. The text must also parse, so a half written copy fails in hintsIn.
        EXPECT_GE(hintsIn(*copy), reported);
        const DecodedSave file = SaveFileCodec::decode(readFile(saveFile()));
        ASSERT_TRUE(file.ok) << file.reason;
        EXPECT_GE(hintsIn(file.text), reported);
    }
}

}  // namespace
}  // namespace pondrix
