#pragma once
// The game's documents folder: existence tests, reading text, and writes that never block
// the loop and never leave a half-written file in place.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EventLoop.h"
#include "engine/FileWriteQueue.h"

namespace px {

/// Files below one root folder, named by paths relative to it. The loop must outlive it.
class DocumentsFolder {
public:
    /// Uses root (created when missing); completions of writes are delivered on loop's frames.
    DocumentsFolder(std::string root, EventLoop& loop);
    /// Finishes every queued write (their done callbacks are not called any more).
    ~DocumentsFolder();
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;

    /// The folder every relative name starts from.
    const std::string& root() const { return root_; }
    /// The absolute path of a relative name. Names that climb out of the root ("..",
    /// absolute paths) are refused with an empty result.
    std::string resolve(const std::string& relative) const;
    /// Whether something exists at the name (false for refused names).
    bool exists(const std::string& relative) const;
    /// The file's bytes as text, or nothing when it cannot be read.
    std::optional<std::string> readText(const std::string& relative) const;
    /// Writes text in the background: to a temporary file in the same folder (creating
    /// folders as needed), flushed, then renamed over the target, so the target holds the
    /// old or the new content. done (optional) runs on the loop, in a later frame, with the
    /// outcome; writes to one file land in the order they were asked for.
    void writeTextAsync(const std::string& relative, std::string text,
                        std::function<void(bool ok)> done = {});
    /// The same write, finished before it returns.
    bool writeTextNow(const std::string& relative, const std::string& text);
    /// Removes the temporary files that killed writes left in the folder relativeFolder, for
    /// the file names ours accepts (see removeStaleTemporaries in AtomicFile.h); for the start,
    /// once no other copy of the game can be writing there. Returns how many it removed.
    std::size_t removeStaleTemporaries(const std::string& relativeFolder,
                                       const std::function<bool(std::string_view name)>& ours);
    /// Waits until every background write has finished (used at exit and by tests); their
    /// done callbacks still run on the next frame.
    void flush();

private:
    void deliverCompletions();

    std::string root_;
    EventLoop& loop_;
    std::unique_ptr<FileWriteQueue> queue_;
    std::map<FileWriteQueue::WriteId, std::function<void(bool)>> pending_;
    ListenerId frameListener_ = 0;
};

}  // namespace px
