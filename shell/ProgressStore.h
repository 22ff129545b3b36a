#pragma once
// Finding the progress document at start-up and writing it out. The document is looked for
// in the key-value store's `dataXML` and in the save file "data.dtb", then in the shipped
// default. When both copies read and differ, the one holding more progress wins (the store
// copy on a tie) and the other is kept aside; a copy that cannot be read as a progress
// document is passed over and kept aside too, each before the first save replaces it. Saves
// are throttled to one write every 3 s, with a trailing write in the save slot; each write
// makes the store copy permanent before the save file is replaced, so the copy read first is
// never the older one.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/DocumentsFolder.h"
#include "engine/EventLoop.h"
#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "shell/ProgressDocument.h"
#include "shell/SaveSlot.h"

namespace pondrix {

/// The device's names for a new identifier; an empty model when the device query has not
/// answered yet.
struct DeviceNames {
    std::string maker;  ///< the device maker's name
    std::string model;  ///< the device model's name
};

/// What load() reads besides the store and the documents folder.
struct ProgressSources {
    /// Reads the shipped default document's text; nothing when the read fails.
    std::function<std::optional<std::string>()> readDefault;
    /// Gives the device's names at the moment an identifier is made (may be empty).
    std::function<DeviceNames()> deviceNames;
};

/// Loads and saves the progress document, which it owns. The shell owns the loop, the
/// key-value store, the documents folder and the save slot; all four must outlive this.
class ProgressStore {
public:
    /// The save file, relative to the documents folder.
    static constexpr const char* kSaveFile = "air.vbk.pondrix/data.dtb";
    /// Where a damaged key-value store copy is kept, relative to the documents folder.
    static constexpr const char* kDamagedStoreCopy = "air.vbk.pondrix/dataXML.damaged";
    /// Where a store copy holding less progress than the save file is kept.
    static constexpr const char* kOlderStoreCopy = "air.vbk.pondrix/dataXML.older";
    /// Where a save file holding less progress than the store copy is kept.
    static constexpr const char* kOlderSaveFile = "air.vbk.pondrix/data.dtb.older";
    /// Attempts of the load before start-up gives up.
    static constexpr int kAttempts = 5;
    /// The least time between two writes, in ms.
    static constexpr double kWriteIntervalSec = 3;

    /// Where the loaded document came from.
    enum class Source { None, Store, SaveFile, Default };
    /// How much progress a copy holds, compared done marks first, then revealed letters.
    struct Marks {
        std::size_t done = 0;      ///< levels and quests whose `done` is "1"
        std::size_t revealed = 0;  ///< letters revealed by hints ("1" entries of `hints`)
        auto operator<=>(const Marks&) const = default;
    };
    /// The progress a document holds, to tell the newer of two copies apart.
    static Marks marksOf(const ProgressDocument& document);
    /// The load's progress.
    enum class State { Idle, Loading, Ready, GaveUp };

    /// Reads and saves through store, folder and slot, which must outlive it; nothing runs until
    /// load.
    ProgressStore(px::EventLoop& loop, px::KeyValueStore& store, px::DocumentsFolder& folder,
                  SaveSlot& slot);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    /// Starts the load at start-up, once the level data (levelCount levels) is ready and the
    /// data folder's lock is held: first it removes what killed writes left behind. The
    /// first attempt runs at once; a failed read is tried again on the next frame, five
    /// attempts in all. onReady runs once the document is ready (possibly before load()
    /// returns); after the fifth failure it never runs and state() is GaveUp.
    void load(std::size_t levelCount, ProgressSources sources, std::function<void()> onReady);

    /// Where the load has got to.
    State state() const { return state_; }
    /// Where the document came from.
    Source source() const { return source_; }
    /// Attempts made by the current load.
    int attempts() const { return attempts_; }

    /// The progress document (the shell's `soData`); screens change it in place.
    ProgressDocument& document() { return document_; }

    /// Saves the document, throttled: at once when the last write is more than 3 s old,
    /// otherwise 3 s from now in the save slot, replacing a trailing write already waiting.
    void saveXML();
    /// Writes now: the store's `dataXML`, committed at once, then the save file (in the
    /// background). Does nothing while no document is loaded.
    void writeNow();
    /// Writes a trailing save still waiting, commits the store (and with it `gameTimer`) and
    /// waits for the file writes; called when the game goes to the background or ends.
    void flush();

    /// Seeds the random choices of new identifiers, so seeded runs repeat.
    void seedRandom(std::uint64_t seed) {
        random_.seed(static_cast<std::mt19937::result_type>(seed));
    }
    /// Sets the store's `gameTimer` to "0" when it is missing or not a number.
    void fixGameTimer();

    /// The number of writes made so far.
    int writes() const { return writes_; }
    /// Emitted after each write has been handed out.
    px::Signal<>& onWrite() { return writeSignal_; }
    /// Emitted when a background write of the save file ends, with its outcome.
    px::Signal<bool>& onFileWritten() { return fileWrittenSignal_; }

private:
    /// A copy read from a place (damaged, or older than the other place's), to be kept aside
    /// before that place is written.
    struct DamagedCopy {
        std::string asideName;  ///< relative name of the first choice of aside file
        std::string content;
    };
    /// A copy that reads as a progress document.
    struct SoundCopy {
        std::string text;  ///< the document's text
        std::string raw;   ///< the place's content as read, to keep aside if it loses
        Marks marks;
    };

    void attempt();
    std::optional<SoundCopy> readStoreCopy();
    /// The save file's copy; false when the file exists but could not be read.
    bool readSaveFile(std::optional<SoundCopy>& copy);
    void attemptFailed(const std::string& reason);
    void removeStaleTemporaries();
    void commitStore();
    void finishFromStore();
    void finishFromFileOrDefault();
    /// Writes each damaged copy still held aside; a copy that cannot be kept stays pending
    /// and its place is not written.
    void keepDamagedAside();
    bool keepAside(const DamagedCopy& copy);
    /// Runs fn after delaySec seconds unless this store is gone by then.
    void later(double delaySec, std::function<void()> fn);

    px::EventLoop& loop_;
    px::KeyValueStore& store_;
    px::DocumentsFolder& folder_;
    SaveSlot& slot_;
    ProgressDocument document_;
    std::mt19937 random_;

    std::size_t levelCount_ = 0;
    ProgressSources sources_;
    std::function<void()> onReady_;
    State state_ = State::Idle;
    Source source_ = Source::None;
    int attempts_ = 0;

    std::optional<DamagedCopy> damagedStore_;
    std::optional<DamagedCopy> damagedFile_;

    double lastWriteMs_ = -99999;
    int writes_ = 0;
    px::Signal<> writeSignal_;
    px::Signal<bool> fileWrittenSignal_;
    /// Lets delayed calls and write completions see whether this store still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pondrix
