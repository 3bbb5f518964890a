#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t PID_TEXT_SIZE = 24;

std::string ErrnoMessage() { return std::error_code(errno, std::generic_category()).message(); }

// The process id at the start of the lock file; 0 when there is none.
long ReadHolder(int fd) {
    char text[PID_TEXT_SIZE] = {};
    const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
    if (read <= 0) return 0;
    long pid = 0;
    std::from_chars(text, text + read, pid);
    return pid;
}

// Lets the next run that finds the lock taken say which process holds it.
void WriteHolder(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        Log::Warning("Data directory lock: cannot write the process id: " + ErrnoMessage());
    }
}

}  // namespace

DataDirectoryLock DataDirectoryLock::Acquire(const std::string& directory) {
    DataDirectoryLock lock;
    const std::string path = directory + FILE_NAME;
    lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) {
        Log::Warning("Data directory lock: cannot open " + path + ": " + ErrnoMessage() +
                     "; another run on this directory would go unnoticed");
        return lock;
    }
    // Locks taken with flock belong to the open file, so a second open in the same process
    // conflicts as another process would.
    if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
        lock.state_ = State::HELD;
        WriteHolder(lock.fd_);
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        lock.state_ = State::BUSY;
        lock.holder_ = ReadHolder(lock.fd_);
    } else {
        Log::Warning("Data directory lock: cannot lock " + path + ": " + ErrnoMessage() +
                     "; another run on this directory would go unnoticed");
    }
    lock.Release();
    return lock;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), holder_(other.holder_) {
    other.state_ = State::UNCHECKED;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    state_ = std::exchange(other.state_, State::UNCHECKED);
    fd_ = std::exchange(other.fd_, -1);
    holder_ = other.holder_;
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() { Release(); }

void DataDirectoryLock::Release() {
    if (fd_ < 0) return;
    // Closing the only open of the file drops its lock.
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
