/*
 * Checks that a folder's lock has one holder at a time, between processes and within one, and that
 * a refusal to lock names the lock file. Forked children play the other processes: one reports its
 * outcome as its exit status, another sends it through a pipe and goes on holding. The order of
 * fork, message, kill and wait decides what each expectation proves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/FolderLock.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// Whether a separate process could take the folder's lock right now.
FolderLock::Outcome outcomeInAnotherProcess(const std::string& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        FolderLock lock(folder);
        // _exit skips destructors and exit handlers, so the child does not tear down state it
        // inherited from the test process.
        _exit(static_cast<int>(lock.outcome()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<FolderLock::Outcome>(WEXITSTATUS(status));
}

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempFolder dir;
    const std::string folder = dir / "data";  // created by the lock
    auto first = std::make_unique<FolderLock>(folder);
    ASSERT_EQ(first->outcome(), FolderLock::Outcome::Held) << first->problem();
    EXPECT_TRUE(std::filesystem::exists(first->path()));
    EXPECT_EQ(outcomeInAnotherProcess(folder), FolderLock::Outcome::HeldByOther);
    EXPECT_EQ(FolderLock(folder).outcome(), FolderLock::Outcome::HeldByOther)
        << "a second open in the same process is refused too";

    first.reset();
    EXPECT_EQ(outcomeInAnotherProcess(folder), FolderLock::Outcome::Held);

    // A holder that is killed lets go with its end.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        FolderLock lock(folder);
        const char held = lock.outcome() == FolderLock::Outcome::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried the lock; otherwise the next check could run before
    // anything is held.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(folder).outcome(), FolderLock::Outcome::HeldByOther);
    kill(holder, SIGKILL);
    // kill only sends the signal, so the wait makes sure the holder has ended before the lock is
    // tried again.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(FolderLock(folder).outcome(), FolderLock::Outcome::Held);
}

TEST(FolderLock, AFolderThatTakesNoLockSaysWhy) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "data/pondrix.lock");  // a folder in its place
    FolderLock lock(dir / "data");
    EXPECT_EQ(lock.outcome(), FolderLock::Outcome::Unavailable);
    EXPECT_NE(lock.problem().find("pondrix.lock"), std::string::npos) << lock.problem();
}

}  // namespace
}  // namespace px
