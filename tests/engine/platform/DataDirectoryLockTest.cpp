// One process at a time per data directory.
#include "engine/platform/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::DataDirectoryLock;
using State = DataDirectoryLock::State;

class DataDirectoryLockTest : public ::testing::Test {
protected:
    test::TempDirectory directory_;
    test::LogCapture log_;
};

TEST_F(DataDirectoryLockTest, ASecondLockWaitsForTheFirstToGo) {
    DataDirectoryLock first = DataDirectoryLock::Acquire(directory_.WithSlash());
    ASSERT_EQ(first.GetState(), State::HELD);
    {
        // Refused although the same process asks. A lock owned by the process as a whole, such as
        // a POSIX fcntl record lock, would be granted here. Destroying this refused lock must not
        // release the first one.
        DataDirectoryLock second = DataDirectoryLock::Acquire(directory_.WithSlash());
        EXPECT_EQ(second.GetState(), State::BUSY);
        EXPECT_EQ(second.HolderProcessId(), static_cast<long>(::getpid()));
    }
    DataDirectoryLock moved = std::move(first);
    EXPECT_EQ(moved.GetState(), State::HELD);
    EXPECT_EQ(DataDirectoryLock::Acquire(directory_.WithSlash()).GetState(), State::BUSY) << "the move keeps it";
    // Assigning an empty lock over the held one releases it, so the next Acquire succeeds.
    moved = DataDirectoryLock();
    EXPECT_EQ(DataDirectoryLock::Acquire(directory_.WithSlash()).GetState(), State::HELD) << "released";
    // Finding the directory busy is an ordinary answer and logs no warning.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

TEST_F(DataDirectoryLockTest, AnotherProcessFindsItTaken) {
    DataDirectoryLock held = DataDirectoryLock::Acquire(directory_.WithSlash());
    ASSERT_EQ(held.GetState(), State::HELD);
    // Taken before the fork, since getpid in the child would return the child's own id.
    const long parent = ::getpid();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's inherited descriptor shares the parent's lock; a fresh open does not.
        DataDirectoryLock attempt = DataDirectoryLock::Acquire(directory_.WithSlash());
        const bool busy = attempt.GetState() == State::BUSY && attempt.HolderProcessId() == parent;
        // The exit code carries the verdict, because a failed expectation in the child would not
        // reach the parent's test run. _exit also skips destructors and exit handlers, so the
        // child cannot clean up the directory the parent still uses.
        _exit(busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child got the lock or did not see who holds it";
}

// A missing directory gives UNCHECKED, distinct from BUSY, with one warning, and Acquire does not
// create the directory.
TEST_F(DataDirectoryLockTest, AnUnusableDirectoryIsReportedAndLeftUnlocked) {
    const std::string missing = directory_.WithSlash() + "gone/";
    DataDirectoryLock lock = DataDirectoryLock::Acquire(missing);
    EXPECT_EQ(lock.GetState(), State::UNCHECKED);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
