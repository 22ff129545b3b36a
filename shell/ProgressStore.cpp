#include "shell/ProgressStore.h"

#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "shell/SaveFileCodec.h"
#include "shell/StoredNumber.h"

namespace pondrix {
namespace {

constexpr const char* kStoreKey = "dataXML";
constexpr const char* kTimerKey = "gameTimer";
constexpr double kCommitDelayMs = 100;
constexpr double kSaveAfterLoadMs = 500;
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

void ProgressStore::later(double delayMs, std::function<void()> fn) {
    loop_.callLater(delayMs, [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void ProgressStore::load(std::size_t levelCount, ProgressSources sources,
                         std::function<void()> onReady) {
    levelCount_ = levelCount;
    sources_ = std::move(sources);
    onReady_ = std::move(onReady);
    state_ = State::Loading;
    source_ = Source::None;
    attempts_ = 0;
    attempt();
}

void ProgressStore::fixGameTimer() {
    std::optional<std::string> timer = store_.get(kTimerKey);
    if (!timer || !StoredNumber::parse(*timer)) store_.set(kTimerKey, "0");
}

void ProgressStore::attempt() {
    ++attempts_;
    damagedStore_.reset();
    damagedFile_.reset();
    fixGameTimer();
    std::string reason;

    if (std::optional<std::string> copy = store_.get(kStoreKey)) {
        if (document_.parse(*copy, reason)) {
            source_ = Source::Store;
            finishFromStore();
            return;
        }
        log("the key-value store copy is damaged (" + reason + "); passing over it");
        damagedStore_ = DamagedCopy{kDamagedStoreCopy, std::move(*copy)};
    }

    if (folder_.exists(kSaveFile)) {
        std::optional<std::string> bytes = folder_.readText(kSaveFile);
        if (!bytes) {
            attemptFailed(std::string(kSaveFile) + " could not be read");
            return;
        }
        DecodedSave decoded = SaveFileCodec::decode(*bytes);
        if (!decoded.ok) {
            reason = decoded.reason;
        } else if (document_.parse(decoded.text, reason)) {
            source_ = Source::SaveFile;
            log(std::string("using ") + kSaveFile +
                (damagedStore_ ? " in place of the damaged store copy" : ""));
            finishFromFileOrDefault();
            return;
        }
        log(std::string(kSaveFile) + " is damaged (" + reason + "); passing over it");
        damagedFile_ = DamagedCopy{std::string(kSaveFile) + ".damaged", std::move(*bytes)};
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
    later(kSaveAfterLoadMs, [this] { saveXML(); });
    if (onReady_) onReady_();
}

void ProgressStore::saveXML() {
    if (loop_.now() - lastWriteMs_ > kWriteIntervalMs) {
        writeNow();
    } else {
        slot_.schedule([this] { writeNow(); }, kWriteIntervalMs);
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
    keepDamagedAside();
    const std::string text = document_.serialize();

    if (!damagedStore_) {
        store_.set(kStoreKey, text);
    } else {
        log("the key-value store copy is not written until its damaged copy is kept");
    }
    // The commit also makes `gameTimer` last, so it runs even when `dataXML` is held back.
    commitPending_ = true;
    later(kCommitDelayMs, [this] {
        if (!commitPending_) return;
        commitPending_ = false;
        if (!store_.commit()) log("the key-value store could not be committed");
    });

    if (!damagedFile_) {
        folder_.writeTextAsync(kSaveFile, SaveFileCodec::encode(text),
                               [this, alive = std::weak_ptr<bool>(alive_)](bool ok) {
                                   if (!alive.lock()) return;
                                   if (!ok) log(std::string(kSaveFile) + " could not be written");
                                   fileWrittenSignal_.emit(ok);
                               });
    } else {
        log(std::string(kSaveFile) + " is not written until its damaged copy is kept");
    }
    ++writes_;
    writeSignal_.emit();
}

void ProgressStore::flush() {
    if (slot_.pending()) writeNow();
    if (commitPending_) {
        commitPending_ = false;
        if (!store_.commit()) log("the key-value store could not be committed");
    }
    folder_.flush();
}

void ProgressStore::keepDamagedAside() {
    if (damagedStore_ && keepAside(*damagedStore_)) damagedStore_.reset();
    if (damagedFile_ && keepAside(*damagedFile_)) damagedFile_.reset();
}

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
