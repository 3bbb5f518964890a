// A stable identifier of this device (installation), kept in the data directory so it survives
// restarts: 32 lowercase hex digits.
#pragma once

#include <string>
#include <string_view>

namespace engine::DeviceId {

// Reads `<dataDirectory>device-id` (surrounding white space is tolerated). When the file is
// missing or malformed (a file far too large to hold an id included, which is not read), makes a
// new random id and writes it atomically (a warning is logged when a malformed one is replaced).
// When the file exists but cannot be read (a directory, FIFO or device in its place is never
// opened), or the new one cannot be written, logs an error and returns an id for this run only
// (an unreadable file is left alone). With an empty `dataDirectory` (a run that keeps no files): an id derived from
// /etc/machine-id when readable, else a random one.
std::string LoadOrCreate(const std::string& dataDirectory);

// Exactly 32 lowercase hex digits.
bool IsWellFormed(std::string_view id);

// The id derived from a machine id: a one-way hash of it, so the machine id itself is never
// exposed.
std::string FromMachineId(std::string_view machineId);

}  // namespace engine::DeviceId
