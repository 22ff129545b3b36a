/*
 * Loads the player's progress from the best of three sources and keeps it saved in two places.
 * load() runs attempt(), which weighs the key-value store copy against the save file, falls back
 * to the shipped default, and ends in one of the finish methods or in a failed attempt. Changes to
 * document_ are saved through saveXML(), which limits the rate, and writeNow(), which handles both
 * places. damagedStore_ and damagedFile_ link loading to saving: while one is set, its place holds
 * content not yet kept aside and must not be overwritten. alive_ lets late callbacks notice that
 * the store is gone.
 */
#include "shell/ProgressStore.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "shell/SaveFileCodec.h"
#include "shell/StoredNumber.h"

namespace pondrix {
namespace {

constexpr const char* kStoreKey = "dataXML";
constexpr const char* kTimerKey = "gameTimer";
constexpr double kSaveAfterLoadSec = 0.5;
constexpr int kMaxAsideNames = 100;

void log(const std::string& line) {
    px::logLine("progress: " + line);
}

}  // namespace

ProgressStore::ProgressStore(px::EventLoop& loop, px::KeyValueStore& store,
                             px::DocumentsFolder& folder, SaveSlot& slot)
    : loop_(loop), store_(store), folder_(folder), slot_(slot), random_(std::random_device{}()) {}

ProgressStore::~ProgressStore() {
    // The trailing write in the slot would call into this store.
    slot_.cancel();
}

// The callback may outlast the store, so it holds a weak reference to alive_ and does nothing once
// that has expired.
void ProgressStore::later(double delaySec, std::function<void()> fn) {
    loop_.callLater(delaySec * 1000, [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

// The members are set before attempt(), which may finish on the spot: onReady can run before
// load() returns. The sources are kept because a retry needs them later.
void ProgressStore::load(std::size_t levelCount, ProgressSources sources,
                         std::function<void()> onReady) {
    levelCount_ = levelCount;
    sources_ = std::move(sources);
    onReady_ = std::move(onReady);
    state_ = State::Loading;
    source_ = Source::None;
    attempts_ = 0;
    removeStaleTemporaries();
    attempt();
}

void ProgressStore::removeStaleTemporaries() {
    // Only the files this store writes in the game's folder: the save file and its kept copies.
    const std::string save = std::filesystem::path(kSaveFile).filename().string();
    const std::string storeCopy = std::filesystem::path(kDamagedStoreCopy).stem().string();
    const std::size_t removed = folder_.removeStaleTemporaries(
        std::filesystem::path(kSaveFile).parent_path().string(), [&](std::string_view name) {
            return name == save || name.rfind(save + ".", 0) == 0 ||
                   name.rfind(storeCopy + ".", 0) == 0;
        });
    if (removed > 0) {
        log("removed " + std::to_string(removed) + " temporary files left by interrupted saves");
    }
}

ProgressStore::Marks ProgressStore::marksOf(const ProgressDocument& document) {
    Marks marks;
    for (pugi::xml_node level = document.words().child("level"); level;
         level = level.next_sibling("level")) {
        if (ProgressDocument::isDone(level)) ++marks.done;
        for (pugi::xml_node game = level.child("game"); game; game = game.next_sibling("game")) {
            if (ProgressDocument::isDone(game)) ++marks.done;
            // "-1", or one list per word split by "|", entries split by ","; "1" is revealed.
            std::string_view hints = game.attribute("hints").value();
            // For "1,0|1" the pieces are 1, 0 and 1, which adds 2 to revealed; "-1" is a single
            // piece unlike "1" and adds nothing. When no separator is left the whole rest is
            // removed, which ends the loop.
            while (!hints.empty()) {
                const std::size_t cut = hints.find_first_of(",|");
                if (hints.substr(0, cut) == "1") ++marks.revealed;
                hints.remove_prefix(cut == std::string_view::npos ? hints.size() : cut + 1);
            }
        }
    }
    return marks;
}

void ProgressStore::fixGameTimer() {
    std::optional<std::string> timer = store_.get(kTimerKey);
    if (!timer || !StoredNumber::parse(*timer)) store_.set(kTimerKey, "0");
}

// A copy with broken bytes is still used if it parses once cleaned; one that does not parse is
// passed over. In both cases damagedStore_ takes the raw bytes, so that a later write can set them
// aside first.
std::optional<ProgressStore::SoundCopy> ProgressStore::readStoreCopy() {
    std::optional<std::string> copy = store_.get(kStoreKey);
    if (!copy) return std::nullopt;
    // Broken bytes stand for characters no one can tell any more; the rest of the player's
    // progress is worth keeping, so they become U+FFFD and the copy as it was is kept aside.
    std::string text = px::Utf8::clean(*copy);
    if (text != *copy) {
        log("the key-value store copy holds bytes that are not UTF-8; they are replaced");
        damagedStore_ = DamagedCopy{kDamagedStoreCopy, *copy};
    }
    ProgressDocument probe;
    std::string reason;
    if (!probe.parse(text, reason)) {
        log("the key-value store copy is damaged (" + reason + "); passing over it");
        damagedStore_ = DamagedCopy{kDamagedStoreCopy, std::move(*copy)};
        return std::nullopt;
    }
    return SoundCopy{std::move(text), std::move(*copy), marksOf(probe)};
}

// False means that the file exists but could not be read, which a retry may cure. A missing file
// and a damaged one both return true with copy left empty, the damaged one being recorded in
// damagedFile_.
bool ProgressStore::readSaveFile(std::optional<SoundCopy>& copy) {
    if (!folder_.exists(kSaveFile)) return true;
    std::optional<std::string> bytes = folder_.readText(kSaveFile);
    if (!bytes) return false;
    DecodedSave decoded = SaveFileCodec::decode(*bytes);
    std::string reason = decoded.reason;
    ProgressDocument probe;
    if (decoded.ok && probe.parse(decoded.text, reason)) {
        copy = SoundCopy{std::move(decoded.text), std::move(*bytes), marksOf(probe)};
        return true;
    }
    log(std::string(kSaveFile) + " is damaged (" + reason + "); passing over it");
    damagedFile_ = DamagedCopy{std::string(kSaveFile) + ".damaged", std::move(*bytes)};
    return true;
}

void ProgressStore::attempt() {
    ++attempts_;
    damagedStore_.reset();
    damagedFile_.reset();
    fixGameTimer();
    std::string reason;

    std::optional<SoundCopy> storeCopy = readStoreCopy();
    std::optional<SoundCopy> fileCopy;
    // Going on to the default here would later overwrite a save file that may be intact, so
    // without a store copy the attempt fails and can be repeated.
    if (!readSaveFile(fileCopy)) {
        if (!storeCopy) {
            attemptFailed(std::string(kSaveFile) + " could not be read");
            return;
        }
        log(std::string(kSaveFile) + " could not be read; the key-value store copy stands alone");
    }

    if (storeCopy && fileCopy && storeCopy->text != fileCopy->text) {
        // A save cut short by the end of the program leaves the two places apart. Progress
        // only grows, so the copy holding more of it is the newer one.
        if (fileCopy->marks > storeCopy->marks) {
            log(std::string(kSaveFile) + " holds more progress than the key-value store copy");
            // The losing copy is sound, but recording it like a damaged one gets it kept aside
            // before its place is overwritten.
            damagedStore_ = DamagedCopy{kOlderStoreCopy, std::move(storeCopy->raw)};
            storeCopy.reset();
        } else {
            log("the key-value store copy differs from " + std::string(kSaveFile) +
                " and holds at least as much progress");
            damagedFile_ = DamagedCopy{kOlderSaveFile, std::move(fileCopy->raw)};
            fileCopy.reset();
        }
    }
    if (storeCopy && document_.parse(storeCopy->text, reason)) {
        source_ = Source::Store;
        finishFromStore();
        return;
    }
    if (fileCopy && document_.parse(fileCopy->text, reason)) {
        source_ = Source::SaveFile;
        log(std::string("using ") + kSaveFile +
            (damagedStore_ ? " in place of the key-value store copy" : ""));
        finishFromFileOrDefault();
        return;
    }

    std::optional<std::string> text =
        sources_.readDefault ? sources_.readDefault() : std::optional<std::string>();
    if (!text) {
        attemptFailed("the shipped default could not be read");
        return;
    }
    if (!document_.parse(*text, reason)) {
        attemptFailed("the shipped default is damaged (" + reason + ")");
        return;
    }
    source_ = Source::Default;
    log(damagedStore_ || damagedFile_ ? "using the shipped default; the damaged copies are "
                                        "kept aside at the first save"
                                      : "using the shipped default for a new player");
    finishFromFileOrDefault();
}

// Retries go through the loop instead of calling attempt() directly, so this call returns before
// the next one starts. After the last attempt the state is GaveUp and onReady_ is not called.
void ProgressStore::attemptFailed(const std::string& reason) {
    log("attempt " + std::to_string(attempts_) + " of " + std::to_string(kAttempts) +
        " failed: " + reason);
    if (attempts_ < kAttempts) {
        later(0, [this] { attempt(); });
        return;
    }
    state_ = State::GaveUp;
    log("giving up: start-up goes no further");
}

void ProgressStore::finishFromStore() {
    document_.addNewLevels(levelCount_);
    log("using the key-value store copy");
    state_ = State::Ready;
    saveXML();
    if (onReady_) onReady_();
}

void ProgressStore::finishFromFileOrDefault() {
    if (document_.needsIdentifier()) {
        DeviceNames names = sources_.deviceNames ? sources_.deviceNames() : DeviceNames{};
        document_.setIdentifier(
            ProgressDocument::makeIdentifier(names.maker, names.model, random_));
    }
    document_.addNewLevels(levelCount_);
    state_ = State::Ready;
    // The save waits half a second, so changes that onReady_ makes below can still go into it.
    later(kSaveAfterLoadSec, [this] { saveXML(); });
    if (onReady_) onReady_();
}

// The test is strict: a call at exactly the interval since the last write still goes to the slot.
// Waiting loses no change, since writeNow() serializes the document as it stands when it runs.
void ProgressStore::saveXML() {
    if (loop_.now() - lastWriteMs_ > kWriteIntervalSec * 1000) {
        writeNow();
    } else {
        slot_.schedule([this] { writeNow(); }, kWriteIntervalSec);
    }
}

void ProgressStore::writeNow() {
    lastWriteMs_ = loop_.now();
    slot_.cancel();
    if (!document_.loaded()) {
        // Writing an empty document would replace the player's copies with nothing.
        log("no document loaded; nothing saved");
        return;
    }
    // Must precede both writes: each place is overwritten below only if its record is clear, and
    // keeping the copy aside is what clears it.
    keepDamagedAside();
    std::string text = document_.serialize();
    if (!px::Utf8::isValid(text)) {
        // A save file holding such text could never be read back.
        log("the document holds bytes that are not UTF-8; they are replaced in the saved copies");
        text = px::Utf8::clean(text);
    }

    if (!damagedStore_) {
        store_.set(kStoreKey, text);
    } else {
        log("the key-value store copy is not written until its earlier copy is kept");
    }
    // The store copy is read first at start-up, so it lasts before the save file is replaced
    // and is never the older of the two. The commit also makes `gameTimer` last, so it runs
    // even when `dataXML` is held back.
    commitStore();

    if (!damagedFile_) {
        // The callback checks alive before it touches this, as the write may end after the store
        // is gone. The signal fires for a failed write too, with ok false.
        folder_.writeTextAsync(kSaveFile, SaveFileCodec::encode(text),
                               [this, alive = std::weak_ptr<bool>(alive_)](bool ok) {
                                   if (!alive.lock()) return;
                                   if (!ok) log(std::string(kSaveFile) + " could not be written");
                                   fileWrittenSignal_.emit(ok);
                               });
    } else {
        log(std::string(kSaveFile) + " is not written until its earlier copy is kept");
    }
    // Counts a round of saving, not a finished file: the save file may still be on its way or have
    // been held back.
    ++writes_;
    writeSignal_.emit();
}

void ProgressStore::commitStore() {
    if (!store_.commit()) log("the key-value store could not be committed");
}

// A pending write is done now and commits by itself; otherwise the commit alone makes other stored
// values last. folder_.flush() comes last so that it follows the file write that writeNow() may
// just have started.
void ProgressStore::flush() {
    if (slot_.pending()) {
        writeNow();
    } else {
        commitStore();
    }
    folder_.flush();
}

// A record is cleared only after its copy was written. If that fails it stays set, and the next
// writeNow() with a loaded document tries again.
void ProgressStore::keepDamagedAside() {
    if (damagedStore_ && keepAside(*damagedStore_)) damagedStore_.reset();
    if (damagedFile_ && keepAside(*damagedFile_)) damagedFile_.reset();
}

// For an aside name "x" the names tried are "x", "x.2" and so on up to "x.100". A taken name moves
// on to the next, but a failed write ends the search.
bool ProgressStore::keepAside(const DamagedCopy& copy) {
    // Never replace an earlier damaged copy: take the first free name.
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::string name = n == 1 ? copy.asideName : copy.asideName + "." + std::to_string(n);
        if (folder_.exists(name)) continue;
        if (folder_.writeTextNow(name, copy.content)) {
            log("kept the damaged copy as " + name);
            return true;
        }
        log("could not keep the damaged copy as " + name);
        return false;
    }
    log("no free name to keep the damaged copy " + copy.asideName);
    return false;
}

}  // namespace pondrix
