/*
 * Maps relative names to paths under one root and reads, checks or replaces files there.
 * Background writes go into queue_, while their callbacks wait in pending_ under the write's id
 * until a loop frame collects the results. An empty path from resolve means refusal, which each
 * file operation tests before touching the disk. Work that needs a settled folder drains the queue
 * first.
 */
#include "engine/DocumentsFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace px {

namespace fs = std::filesystem;

DocumentsFolder::DocumentsFolder(std::string root, EventLoop& loop)
    : root_(std::move(root)), loop_(loop), queue_(std::make_unique<FileWriteQueue>()) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) logLine("documents: cannot create folder " + root_ + ": " + ec.message());
    frameListener_ = loop_.onFrame().connect([this](double) { deliverCompletions(); });
}

DocumentsFolder::~DocumentsFolder() {
    // Disconnecting comes first because the listener holds this and would otherwise reach
    // deliverCompletions after queue_ is gone.
    loop_.onFrame().disconnect(frameListener_);
    queue_.reset();  // finishes the queued writes and joins the worker
}

std::string DocumentsFolder::resolve(const std::string& relative) const {
    fs::path rel(relative);
    bool refused =
        relative.empty() || rel.is_absolute() || relative.find('\0') != std::string::npos;
    // Whole components are compared before normalising, so "a/../b" is refused even though it
    // would end up inside the root, while a name such as "a..b" passes.
    for (const auto& part : rel) {
        if (part == "..") refused = true;
    }
    if (refused) {
        logLine("documents: refused path \"" + relative + "\" (must stay inside " + root_ + ")");
        return {};
    }
    return (fs::path(root_) / rel.lexically_normal()).string();
}

bool DocumentsFolder::exists(const std::string& relative) const {
    std::string path = resolve(relative);
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> DocumentsFolder::readText(const std::string& relative) const {
    std::string path = resolve(relative);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this insertion sets failbit on text, not on in, so the caller gets an
    // empty string rather than nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        logLine("documents: read error in " + path);
        return std::nullopt;
    }
    return std::move(text).str();
}

void DocumentsFolder::writeTextAsync(const std::string& relative, std::string text,
                                     std::function<void(bool ok)> done) {
    std::string path = resolve(relative);
    if (path.empty()) {
        // A refusal is reported like any other outcome: later, on the loop, never inside this call.
        if (done) loop_.post([done = std::move(done)] { done(false); });
        return;
    }
    FileWriteQueue::WriteId id = queue_->enqueue(std::move(path), std::move(text));
    // The worker may finish before this entry is stored. That loses nothing as long as this method
    // runs on the loop's thread, since pending_ is searched only in a later deliverCompletions.
    if (done) pending_.emplace(id, std::move(done));
}

bool DocumentsFolder::writeTextNow(const std::string& relative, const std::string& text) {
    std::string path = resolve(relative);
    if (path.empty()) return false;
    // Queued writes to the same file must not land after this one and undo it.
    queue_->waitIdle();
    std::string error;
    if (!replaceFileAtomically(path, text, &error)) {
        logLine("documents: write of " + path + " failed: " + error);
        return false;
    }
    return true;
}

std::size_t DocumentsFolder::removeStaleTemporaries(
    const std::string& relativeFolder, const std::function<bool(std::string_view name)>& ours) {
    std::string path = resolve(relativeFolder);
    if (path.empty()) return 0;
    // A write of our own still queued would have its temporary file taken from under it.
    queue_->waitIdle();
    return px::removeStaleTemporaries(path, ours);
}

void DocumentsFolder::flush() {
    queue_->waitIdle();
}

void DocumentsFolder::deliverCompletions() {
    for (auto& completion : queue_->takeCompleted()) {
        if (!completion.ok) {
            logLine("documents: write of " + completion.path + " failed: " + completion.error);
        }
        auto it = pending_.find(completion.id);
        // Writes asked for without a callback have no entry; their failures have already been
        // logged above.
        if (it == pending_.end()) continue;
        // The callback is moved out and its entry erased before the call, so it may start another
        // write, which adds to pending_.
        auto done = std::move(it->second);
        pending_.erase(it);
        done(completion.ok);
    }
}

}  // namespace px
