/*
 * Callers push jobs under one mutex, and a single worker thread pops them in order, replaces each
 * file with the mutex released, then locks again to record the outcome. The same mutex guards the
 * results and the busy and stopping flags. Destruction sets the stopping flag and joins, so it
 * blocks until the queue has drained.
 */
#include "engine/FileWriteQueue.h"

#include <utility>

#include "engine/AtomicFile.h"

namespace px {

FileWriteQueue::FileWriteQueue() : worker_([this] { run(); }) {}

FileWriteQueue::~FileWriteQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

FileWriteQueue::WriteId FileWriteQueue::enqueue(std::string path, std::string text) {
    WriteId id;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        jobs_.push_back(Job{id, std::move(path), std::move(text)});
    }
    wake_.notify_one();
    return id;
}

std::vector<FileWriteQueue::Completion> FileWriteQueue::takeCompleted() {
    std::lock_guard lock(mutex_);
    return std::exchange(completed_, {});
}

void FileWriteQueue::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void FileWriteQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping still drains the queue: a write asked for must not be lost at exit.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The popped job is no longer in jobs_, so this flag is what keeps waitIdle blocked while
        // its file is still being written.
        busy_ = true;
        lock.unlock();

        std::string error;
        bool ok = replaceFileAtomically(job.path, job.text, &error);

        lock.lock();
        completed_.push_back(Completion{job.id, ok, std::move(job.path), std::move(error)});
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace px
