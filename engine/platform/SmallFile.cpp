/*
 * Reads a small file whole under a byte limit, writes one through to the device, and renames
 * unusable ones out of the way. A read goes through stat, Check, open, fstat and Check again
 * before ReadOpened loops over the bytes. WriteDurably flushes the file alone, so a caller that
 * needs a new or renamed entry to survive a power cut calls SyncDirectory on its parent
 * afterwards. System call failures come back as a status or an error text, and nothing is shared
 * between calls.
 */
#include "engine/platform/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine::SmallFile {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "an unknown kind of file";
}

ReadResult Failure(ReadStatus status, std::string error) { return {status, {}, std::move(error)}; }

// Refuses anything but a regular file within the limit.
ReadResult Check(const std::string& path, const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode)) {
        return Failure(ReadStatus::NotAFile, path + " is " + KindOf(info.st_mode) + ", not a regular file");
    }
    // The limit itself is allowed: with 64, a file of 64 bytes passes and one of 65 is refused.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return Failure(ReadStatus::TooLarge, path + " holds " + std::to_string(info.st_size) +
                                                 " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    }
    return {ReadStatus::Ok, {}, {}};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same number twice, and the second close could hit a descriptor
    // opened in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, so a failing close is seen.
    bool Close() {
        const int fd = fd_;
        // Forgotten before closing, so the destructor does not close it again even when this close
        // fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads to the end, stopping one byte past the limit, which tells a file that grew since it
// was examined.
ReadResult ReadOpened(int fd, const std::string& path, std::size_t expectedSize, std::size_t maxBytes) {
    // The spare byte lets an unchanged file reach its end without growing the buffer. With 32
    // bytes expected and a limit of 64, the buffer is 33: one read gives 32, the next asks for 1
    // and gets 0. If the file grew and fills all 33, the buffer becomes min(66, 65) = 65, and
    // filling that too means TooLarge.
    std::string content(expectedSize + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == content.size()) {
            if (done > maxBytes) {
                return Failure(ReadStatus::TooLarge,
                               path + " grew past the " + std::to_string(maxBytes) + " bytes allowed");
            }
            content.resize(std::min(content.size() * 2, maxBytes + 1));
        }
        const ssize_t result = ::read(fd, content.data() + done, content.size() - done);
        // A signal came before any byte was read; nothing is lost by asking again.
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return Failure(ReadStatus::Failed, "cannot read " + path + ": " + ErrnoText(errno));
        if (result == 0) break;
        done += static_cast<std::size_t>(result);
    }
    // Drops the unused zero bytes, also when the file turned out shorter than expected.
    content.resize(done);
    return {ReadStatus::Ok, std::move(content), {}};
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Uses lstat, so a dangling link also counts as a taken name.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

ReadResult Read(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        // Only ENOENT counts as Missing; a path that runs through a regular file, for example, is
        // Failed.
        const ReadStatus status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return Failure(status, "cannot examine " + path + ": " + ErrnoText(error));
    }
    ReadResult checked = Check(path, info, maxBytes);
    if (!checked.Ok()) return checked;

    // Non-blocking, in case a FIFO took the name since the check.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid()) return Failure(ReadStatus::Failed, "cannot open " + path + ": " + ErrnoText(errno));
    // Refills `info` from the opened file, so the second check and the buffer size describe what
    // is really read.
    if (::fstat(file.Get(), &info) != 0) {
        return Failure(ReadStatus::Failed, "cannot examine " + path + ": " + ErrnoText(errno));
    }
    checked = Check(path, info, maxBytes);
    if (!checked.Ok()) return checked;

    return ReadOpened(file.Get(), path, static_cast<std::size_t>(info.st_size), maxBytes);
}

bool WriteDurably(const std::string& path, std::string_view content, std::string& error) {
    // The old content is gone once this succeeds, so a caller that must keep it until the new one
    // is complete has to write under another name and rename. The mode applies only to a file
    // created here.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file.Valid()) {
        error = "cannot create " + path + ": " + ErrnoText(errno);
        return false;
    }
    std::size_t written = 0;
    // A write may take only part of the content; the next one continues after it. Empty content
    // skips the loop and leaves an empty file.
    while (written < content.size()) {
        const ssize_t result = ::write(file.Get(), content.data() + written, content.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            error = "cannot write " + path + ": " + ErrnoText(errno);
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(file.Get()) != 0) {
        error = "cannot flush " + path + ": " + ErrnoText(errno);
        return false;
    }
    // Some file systems report a write error only at close, and the destructor would drop it.
    if (!file.Close()) {
        error = "cannot close " + path + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

bool SyncDirectory(const std::string& directory, std::string& error) {
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // When the open fails, fsync is skipped, so errno still tells why.
    if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
        error = "cannot flush the directory " + directory + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

std::string MoveAside(const std::string& path, std::string_view mark, std::string& error) {
    const std::string base = path + std::string(mark) + UtcStamp();
    std::string target = base;
    // The stamp counts whole seconds, so a second move within one finds its name taken and gets
    // "-2", then "-3".
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = "cannot move " + path + " to " + target + ": " + ec.message();
        return {};
    }
    return target;
}

}  // namespace engine::SmallFile
