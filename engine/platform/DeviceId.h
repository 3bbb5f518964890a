// A stable identifier of this device (installation), kept in the data directory so it survives
// restarts: 32 lowercase hex digits.
#pragma once

#include <string>
#include <string_view>

namespace engine::DeviceId {

// The name of the id's file in the data directory.
constexpr const char* FILE_NAME = "device-id";
// Where a malformed id is moved when it is replaced, so it is never lost.
constexpr const char* MALFORMED_FILE_NAME = "device-id.malformed";

// What the data directory holds, read without changing anything.
struct Stored {
    enum class State { MISSING, UNREADABLE, MALFORMED, WELL_FORMED };
    State state = State::MISSING;
    std::string path;
    // The id when WELL_FORMED, otherwise empty.
    std::string id;
    // What made it UNREADABLE.
    std::string problem;
};

// Reads `<dataDirectory>device-id` (surrounding white space is tolerated); logs nothing. With
// an empty `dataDirectory`: MISSING.
Stored Read(const std::string& dataDirectory);

// Reads the id as Read does. When the file is missing or malformed (a file far too large to hold
// an id included, which is not read), makes a new random id and writes it atomically (a
// malformed one is moved aside to device-id.malformed, with a warning). When the file exists but
// cannot be read (a directory, FIFO or device in its place is never opened), or the new one
// cannot be written, logs an error and returns an id for this run only (an unreadable file is
// left alone). With an empty `dataDirectory` (a run that keeps no files): an id derived from
// /etc/machine-id when readable, else a random one.
std::string LoadOrCreate(const std::string& dataDirectory);

// Exactly 32 lowercase hex digits.
bool IsWellFormed(std::string_view id);

// The id derived from a machine id: a one-way hash of it, so the machine id itself is never
// exposed.
std::string FromMachineId(std::string_view machineId);

}  // namespace engine::DeviceId
