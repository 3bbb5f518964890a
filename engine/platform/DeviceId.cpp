/*
 * Finds or makes the id of an installation: 32 lowercase hex digits kept in a small file in the
 * data directory. LoadOrCreate reads and checks the file through Read, and when the id is missing
 * or malformed it draws a random one and writes it back. A file that cannot be read is left alone
 * and the run gets a temporary id. With no data directory the id is derived from the machine id by
 * a salted SHA-256, or is random when there is none. Nothing is cached here, so each call goes
 * back to the files.
 */
#include "engine/platform/DeviceId.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/SmallFile.h"

namespace engine::DeviceId {
namespace {

// Raw bytes, half the length of the hex text. It must stay a multiple of 4, which RandomId fills
// at a time, and at most 32, the digest size FromMachineId cuts from.
constexpr std::size_t ID_BYTES = 16;
constexpr const char* MACHINE_ID_PATH = "/etc/machine-id";
// An id file holds 32 hex digits and perhaps a line end; one far larger is refused unread.
constexpr std::size_t MAX_ID_FILE_BYTES = 4096;
// Keeps the derived id apart from any other use of the same machine id.
constexpr std::string_view MACHINE_ID_SALT = "brimvale-device-id:";

using Digest = std::array<std::uint8_t, 32>;

// Needs n from 1 to 31: at 0 the left shift would be by 32, which is undefined. The calls below
// use 2 to 25.
std::uint32_t RotateRight(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

Digest Sha256(std::string_view data) {
    static constexpr std::uint32_t K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // Padding fills whole 64-byte blocks: one 0x80 byte, zeros up to 56 mod 64, then the length in
    // 8 bytes. Three bytes of data make one block (3 + 1 + 52 + 8); 56 bytes no longer fit in one
    // and make two.
    std::string message(data);
    message += '\x80';
    while (message.size() % 64 != 56) message += '\0';
    // Counts the bits of the data alone, so it uses data.size() and not the already padded
    // message.
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((bits >> shift) & 0xff);

    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::uint32_t w[64] = {};
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t j = 0; j < 4; ++j) {
                // Bytes join big-endian. Without the cast a signed char such as 0x80 would extend
                // to 0xffffff80 and overwrite the bytes already shifted in.
                w[i] = (w[i] << 8) | static_cast<std::uint8_t>(message[block + 4 * i + j]);
            }
        }
        for (int i = 16; i < 64; ++i) {
            std::uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
            std::uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // The eighth working variable is k because h is the running state.
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t t1 = k + (RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25)) +
                               ((e & f) ^ (~e & g)) + K[i] + w[i];
            std::uint32_t t2 = (RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22)) +
                               ((a & b) ^ (a & c) ^ (b & c));
            k = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::uint32_t added[8] = {a, b, c, d, e, f, g, k};
        // Adding to the state, not replacing it, chains each block to those before it. Sums wrap
        // modulo 2^32, as the algorithm requires.
        for (int i = 0; i < 8; ++i) h[i] += added[i];
    }
    Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Takes each word's high byte first: byte 5 is h[1] >> 16.
        digest[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

std::string Hex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Both halves are written even when the high one is zero, so 0x0a gives "0a" and the
        // length stays two digits per byte.
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0x0f];
    }
    return text;
}

std::string RandomId() {
    std::random_device device;
    std::array<std::uint8_t, ID_BYTES> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    return Hex(bytes.data(), bytes.size());
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // A non-space character exists here, so the last search cannot fail. The result is a view into
    // the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// Writes through a temporary file and a rename, so the file is always either the old or the new
// whole content, and makes both reach the disk.
bool WriteAtomically(const std::string& directory, const std::string& path, const std::string& content,
                     std::string& error) {
    const std::string temp = path + ".tmp";
    std::error_code ec;
    if (SmallFile::WriteDurably(temp, content, error)) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) {
            std::string ignored;
            // The new file is already in place under its name, so a failed sync of the directory
            // does not turn the write into a failure.
            SmallFile::SyncDirectory(directory, ignored);
            return true;
        }
        error = "cannot move " + temp + " to " + path + ": " + ec.message();
    }
    // Reached after a failed write or a failed rename; the error text is already built, so reusing
    // ec loses nothing.
    std::filesystem::remove(temp, ec);
    return false;
}

// Moves a malformed id out of the way of its replacement: it may be a damaged copy of the id the
// save files were scrambled with, worth keeping for a repair by hand.
void KeepMalformed(const std::string& directory, const std::string& path) {
    // The name is fixed, so a later malformed file replaces the one kept earlier.
    const std::string kept = directory + MALFORMED_FILE_NAME;
    if (::rename(path.c_str(), kept.c_str()) != 0) {
        Log::Warning("Device id: " + path + " is malformed and cannot be moved aside (" +
                     std::error_code(errno, std::generic_category()).message() +
                     "); replacing it with a new id");
        return;
    }
    Log::Warning("Device id: " + path + " is malformed; moved it to " + kept + " and made a new id");
}

// The id for a run that keeps no files.
std::string RunOnlyId() {
    const SmallFile::ReadResult machineId = SmallFile::Read(MACHINE_ID_PATH, MAX_ID_FILE_BYTES);
    // Trimmed first, since a line end would change the hash. The derived id is the same in every
    // run on this machine, unlike the random fallback.
    if (machineId.Ok() && !Trimmed(machineId.content).empty()) return FromMachineId(Trimmed(machineId.content));
    return RandomId();
}

}  // namespace

// Accepts exactly what Hex writes for ID_BYTES bytes; uppercase digits are refused.
bool IsWellFormed(std::string_view id) {
    if (id.size() != ID_BYTES * 2) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string FromMachineId(std::string_view machineId) {
    std::string salted(MACHINE_ID_SALT);
    salted += machineId;
    Digest digest = Sha256(salted);
    // Keeps the first 16 of the digest's 32 bytes, so the result passes IsWellFormed.
    return Hex(digest.data(), ID_BYTES);
}

Stored Read(const std::string& dataDirectory) {
    Stored stored;
    if (dataDirectory.empty()) return stored;
    // Set before reading, because LoadOrCreate needs the path to write a new id when the file is
    // missing or malformed.
    stored.path = dataDirectory + FILE_NAME;
    const SmallFile::ReadResult file = SmallFile::Read(stored.path, MAX_ID_FILE_BYTES);
    switch (file.status) {
        case SmallFile::ReadStatus::Missing: return stored;
        // Far too large to hold an id: no id, and not read.
        case SmallFile::ReadStatus::TooLarge: stored.state = Stored::State::MALFORMED; return stored;
        // A directory, FIFO or device in its place is never opened and left for the player.
        case SmallFile::ReadStatus::NotAFile:
        case SmallFile::ReadStatus::Failed:
            // Kept apart from a missing file: a good id may still be there, and LoadOrCreate would
            // otherwise replace it.
            stored.state = Stored::State::UNREADABLE;
            stored.problem = file.error;
            return stored;
        case SmallFile::ReadStatus::Ok: break;
    }
    const std::string_view id = Trimmed(file.content);
    if (!IsWellFormed(id)) {
        stored.state = Stored::State::MALFORMED;
        return stored;
    }
    stored.state = Stored::State::WELL_FORMED;
    stored.id = id;
    return stored;
}

std::string LoadOrCreate(const std::string& dataDirectory) {
    if (dataDirectory.empty()) return RunOnlyId();
    const Stored stored = Read(dataDirectory);
    const std::string& path = stored.path;
    switch (stored.state) {
        case Stored::State::WELL_FORMED: return stored.id;
        case Stored::State::UNREADABLE:
            Log::Error("Device id: " + stored.problem + "; using an id for this run only");
            return RandomId();
        // Must come before the write below, whose rename would overwrite the malformed file.
        case Stored::State::MALFORMED: KeepMalformed(dataDirectory, path); break;
        case Stored::State::MISSING: break;
    }
    std::string id = RandomId();
    std::string error;
    if (!WriteAtomically(dataDirectory, path, id, error)) {
        Log::Error("Device id: cannot write " + path + " (" + error + "); the id lasts for this run only");
    }
    // Returned even when the write failed, so the caller still gets a usable id.
    return id;
}

}  // namespace engine::DeviceId
