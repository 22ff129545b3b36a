#pragma once
// The game's documents folder: existence tests, reading text, and writes that never block
// the loop and never leave a half-written file in place.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/EventLoop.h"

namespace px {

class FileWriteQueue;

/// Files below one root folder, named by paths relative to it.
class DocumentsFolder {
public:
    /// Uses root (created when missing); completions of writes are posted to loop.
    DocumentsFolder(std::string root, EventLoop& loop);
    ~DocumentsFolder();

    const std::string& root() const { return root_; }
    /// The absolute path of a relative name. Names that climb out of the root ("..",
    /// absolute paths) are refused with an empty result.
    std::string resolve(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    /// The file's bytes as text, or nothing when it cannot be read.
    std::optional<std::string> readText(const std::string& relative) const;
    /// Writes text in the background: to a temporary file in the same folder (creating
    /// folders as needed), flushed, then renamed over the target, so the target holds the
    /// old or the new content. done (optional) runs on the loop with the outcome.
    void writeTextAsync(const std::string& relative, std::string text,
                        std::function<void(bool ok)> done = {});
    /// The same write, finished before it returns.
    bool writeTextNow(const std::string& relative, const std::string& text);
    /// Waits until every background write has finished (used at exit and by tests).
    void flush();

private:
    std::string root_;
    EventLoop& loop_;
    std::unique_ptr<FileWriteQueue> queue_;
};

}  // namespace px
