// Small files the app keeps for itself (a save, an identifier). A read trusts nothing found
// under the name: whatever stands there, it returns at once, and memory stays bounded by the
// caller's limit. A write reaches the disk before it reports success.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::SmallFile {

enum class ReadStatus {
    Ok,
    // Nothing under the name (a dangling link included).
    Missing,
    // A directory, FIFO, device or socket: never opened, so nothing blocks or has side effects.
    NotAFile,
    // A regular file holding more than the limit; none of it is read.
    TooLarge,
    // Present but failing to open or read (permissions, I/O error).
    Failed,
};

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string content;
    // For anything but Ok: what was wrong, naming the path, ready for a log line.
    std::string error;

    bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads the regular file at `path` (a link to one is followed) when it holds at most
// `maxBytes`. The type and size are checked before the file is opened, and again on the opened
// descriptor, so a name swapped in between is caught too.
ReadResult Read(const std::string& path, std::size_t maxBytes);

// Creates or truncates `path`, writes all of `content` and flushes it to the device. On failure
// `error` names the path and the cause; the file may then hold part of the content.
bool WriteDurably(const std::string& path, std::string_view content, std::string& error);
// Makes the creations and renames in `directory` durable.
bool SyncDirectory(const std::string& directory, std::string& error);

// Renames whatever stands at `path` (any kind of file) to `<path><mark>YYYYMMDD-HHMMSS[-N]`
// (UTC), never over an earlier one, to keep something unusable for a look without letting it in
// the way. Returns the new path, or an empty one with `error` set.
std::string MoveAside(const std::string& path, std::string_view mark, std::string& error);

}  // namespace engine::SmallFile
