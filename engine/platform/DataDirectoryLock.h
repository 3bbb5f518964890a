// Keeps a data directory to one running process at a time: an advisory lock (flock) on a file
// inside it, held while the object lives. The system drops the lock with the process, so a run
// that crashed never leaves it behind.
#pragma once

#include <string>

namespace engine {

class DataDirectoryLock {
public:
    enum class State {
        // This object holds the lock.
        HELD,
        // Another open of the lock file holds it: another process, or another run in this one.
        BUSY,
        // The lock file could not be opened or locked (a warning was logged); nothing is held.
        UNCHECKED,
    };

    static constexpr const char* FILE_NAME = "brimvale.lock";

    // Holds nothing.
    DataDirectoryLock() = default;
    // Tries once, without waiting. `directory` ends with "/", as DataDirectory::Resolve gives it.
    static DataDirectoryLock Acquire(const std::string& directory);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    State GetState() const { return state_; }
    // When BUSY: the process id the holder wrote into the lock file, 0 when it is not known.
    long HolderProcessId() const { return holder_; }

private:
    void Release();

    State state_ = State::UNCHECKED;
    int fd_ = -1;
    long holder_ = 0;
};

}  // namespace engine
