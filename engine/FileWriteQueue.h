#pragma once
// Whole-file writes done on one background thread, in the order they were asked for.
// The worker touches only its own copies of the paths and texts it was given, never game
// state, and does not log (the log is the loop's); results wait in a locked list until the loop
// thread collects them.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace px {

/// A queue of atomic file replacements run by one worker thread it owns.
class FileWriteQueue {
public:
    /// Identifies one queued write, to match its completion.
    using WriteId = std::uint64_t;
    /// The outcome of one write, collected on the loop thread.
    struct Completion {
        WriteId id;         ///< the id enqueue returned
        bool ok;            ///< whether the file now holds the new text
        std::string path;   ///< the file that was written
        std::string error;  ///< why it failed, for the loop thread to log
    };

    /// Starts the worker thread.
    FileWriteQueue();
    /// Finishes every queued write, then stops the worker.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    /// Queues a write of text to path (replacing it atomically); returns its id.
    WriteId enqueue(std::string path, std::string text);
    /// Takes the completions finished since the last call, oldest first.
    std::vector<Completion> takeCompleted();
    /// Blocks until every write queued so far has finished.
    void waitIdle();

private:
    struct Job {
        WriteId id;
        std::string path;
        std::string text;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;  // the worker waits on it for jobs or for stopping
    std::condition_variable idle_;  // waitIdle waits on it for the queue to drain
    std::deque<Job> jobs_;
    std::vector<Completion> completed_;
    bool busy_ = false;
    bool stopping_ = false;
    WriteId lastId_ = 0;
    std::thread worker_;  // last: started once everything above exists
};

}  // namespace px
