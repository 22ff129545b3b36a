/*
 * The constructor does all the work: it opens or creates the lock file, then asks flock for an
 * exclusive lock without blocking. The descriptor stays open for the object's life, since the lock
 * goes with it.
 */
#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace px {

FolderLock::FolderLock(const std::string& folder) : path_(folder + "/" + kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = std::string("cannot open ") + path_ + ": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    // Saved first because close may overwrite errno.
    const int err = errno;
    ::close(fd_);
    // Keeps the destructor from closing the same number again, which by then could belong to
    // another file.
    fd_ = -1;
    if (err == EWOULDBLOCK) {
        outcome_ = Outcome::HeldByOther;
        return;
    }
    problem_ = std::string("cannot lock ") + path_ + ": " + std::strerror(err);
}

FolderLock::~FolderLock() {
    // Closing the file drops the lock; the file stays, so the next copy finds it in place.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace px
