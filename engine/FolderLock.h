#pragma once
// A lock that lets one copy of the game at a time own a data folder: an advisory lock on a
// lock file inside it, dropped by the system when the holding process ends, however it ends.

#include <string>

namespace px {

/// Holds the data folder's lock from construction to destruction.
class FolderLock {
public:
    /// What the attempt to take the lock found.
    enum class Outcome {
        Held,         ///< this copy holds the lock
        HeldByOther,  ///< another running copy holds it
        Unavailable   ///< no lock can be taken here (a read-only or odd folder)
    };

    /// The lock file's name inside the folder.
    static constexpr const char* kFileName = "pondrix.lock";

    /// Tries once, without waiting, to lock folder (created when missing).
    explicit FolderLock(const std::string& folder);
    /// Drops the lock.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// What the attempt found.
    Outcome outcome() const { return outcome_; }
    /// The lock file's path.
    const std::string& path() const { return path_; }
    /// Why the lock is unavailable, for the log; empty otherwise.
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
    Outcome outcome_ = Outcome::Unavailable;
    int fd_ = -1;
};

}  // namespace px
