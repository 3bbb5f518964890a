/*
 * Checks how a device id is created, stored in a directory's "device-id" file, read back and
 * replaced when the file is no good. Most cases plant something at that path, call LoadOrCreate,
 * and compare the returned id with what is then on disk. Read is the side that only reports: it
 * returns a state and must neither touch the file nor log. The captured log tells the outcomes
 * apart: a replaced file costs one warning, while something that is not a regular file costs one
 * error and stays. The hash and format checks need no directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/DeviceId.h"
#include "support/FifoWatch.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::LogLevel;
namespace DeviceId = engine::DeviceId;

// Returns the exact bytes. A file that cannot be opened gives an empty string, so existence has to
// be checked separately.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DeviceIdTest : public ::testing::Test {
protected:
    test::TempDirectory directory_;
    // Built from the directory member, which must therefore be declared first.
    const std::string idPath_ = directory_.File("device-id");
    test::LogCapture log_;
};

TEST_F(DeviceIdTest, IsCreatedOnceAndKept) {
    std::string id = DeviceId::LoadOrCreate(directory_.WithSlash());
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    // The file holds the id alone, without a trailing newline.
    EXPECT_EQ(ReadFile(idPath_), id);
    EXPECT_EQ(DeviceId::LoadOrCreate(directory_.WithSlash()), id);
    EXPECT_FALSE(std::filesystem::exists(idPath_ + ".tmp"));
    EXPECT_TRUE(log_.Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(DeviceIdTest, DifferentDirectoriesGetDifferentIds) {
    test::TempDirectory other;
    EXPECT_NE(DeviceId::LoadOrCreate(directory_.WithSlash()), DeviceId::LoadOrCreate(other.WithSlash()));
}

TEST_F(DeviceIdTest, ExistingIdIsRead) {
    // The temporary stream is flushed and closed at the end of this statement, before the id is
    // loaded. The newline checks that a line ending is tolerated.
    std::ofstream(idPath_) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(DeviceId::LoadOrCreate(directory_.WithSlash()), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(log_.Lines(LogLevel::Warning).empty());
}

TEST_F(DeviceIdTest, MalformedIdIsReplacedAndKeptAside) {
    // Among these are uppercase digits, 16 digits, 33 digits, and 32 characters with a "g" among
    // them, so both length and alphabet are tested.
    for (const char* malformed : {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef",
                                  "0123456789abcdef0123456789abcdef0", "0123456789abcdeg0123456789abcdef"}) {
        std::ofstream(idPath_, std::ios::trunc) << malformed;
        std::string id = DeviceId::LoadOrCreate(directory_.WithSlash());
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
        EXPECT_NE(id, malformed);
        EXPECT_EQ(ReadFile(idPath_), id);
        // The rejected bytes survive unchanged under a second name, which each round overwrites.
        EXPECT_EQ(ReadFile(directory_.File("device-id.malformed")), malformed);
        EXPECT_EQ(DeviceId::LoadOrCreate(directory_.WithSlash()), id);
    }
    // One warning for each of the five inputs; the second load in each round finds a good id and
    // adds none.
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 5u);
}

TEST_F(DeviceIdTest, ReadingChangesNothing) {
    struct Case {
        const char* content;  // null: no file
        DeviceId::Stored::State state;
        const char* id;
    };
    using State = DeviceId::Stored::State;
    // The last row has a space before the id and a newline after it: Read trims both and returns
    // the bare 32 digits, though IsWellFormed itself rejects a leading space.
    const Case cases[] = {
        {nullptr, State::MISSING, ""},
        {"not an id\n", State::MALFORMED, ""},
        {"", State::MALFORMED, ""},
        {" 0123456789abcdef0123456789abcdef\n", State::WELL_FORMED, "0123456789abcdef0123456789abcdef"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(idPath_);
        if (c.content) std::ofstream(idPath_) << c.content;
        const DeviceId::Stored stored = DeviceId::Read(directory_.WithSlash());
        EXPECT_EQ(stored.state, c.state) << (c.content ? c.content : "no file");
        EXPECT_EQ(stored.id, c.id);
        EXPECT_EQ(stored.path, idPath_);
        EXPECT_EQ(std::filesystem::exists(idPath_), c.content != nullptr) << "made or removed";
        if (c.content) {
            EXPECT_EQ(ReadFile(idPath_), c.content) << "rewritten";
        }
    }
    // The last round left a file here, which must go before a directory can take its name.
    std::filesystem::remove(idPath_);
    std::filesystem::create_directory(idPath_);
    EXPECT_EQ(DeviceId::Read(directory_.WithSlash()).state, State::UNREADABLE) << "a directory in its place";
    EXPECT_EQ(DeviceId::Read("").state, State::MISSING) << "a run that keeps no files";
    EXPECT_TRUE(log_.Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(DeviceIdTest, OversizedFileIsReplacedUnread) {
    std::ofstream(idPath_) << "0123456789abcdef0123456789abcdef\n";
    // Extends the file to 64 GiB, normally as a sparse file that takes up little disk space. The
    // wide type is needed because 64 << 30 is 2^36, too large for a 32-bit int. The file still
    // begins with a good id, so only its size can cause the replacement.
    std::filesystem::resize_file(idPath_, std::uintmax_t{64} << 30);
    std::string id = DeviceId::LoadOrCreate(directory_.WithSlash());
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    EXPECT_EQ(ReadFile(idPath_), id);
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
}

// Something that is not a file in the id's place cannot be read and is left alone; the start
// goes on at once with an id for this run.
TEST_F(DeviceIdTest, FifoOrDirectoryInItsPlaceIsNeverOpened) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "directory");
        // The first round leaves its FIFO behind, and mkfifo or create_directory needs the name
        // free.
        std::filesystem::remove_all(idPath_);
        if (fifo) {
            ASSERT_EQ(::mkfifo(idPath_.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(idPath_);
        }
        // Starts the error count afresh, so each round must log exactly one.
        log_.Clear();
        // Opening a FIFO for reading normally blocks until a writer appears, which would hang the
        // start. The watch reports whether anyone opened it.
        test::FifoWatch watch(idPath_);
        const std::string id = DeviceId::LoadOrCreate(directory_.WithSlash());
        EXPECT_FALSE(watch.Stop()) << "a FIFO is never opened";
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
        EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
        EXPECT_EQ(std::filesystem::is_fifo(idPath_), fifo) << "left alone";
        EXPECT_EQ(std::filesystem::is_directory(idPath_), !fifo) << "left alone";
    }
}

TEST_F(DeviceIdTest, WithoutADirectoryTheIdIsWellFormedAndStable) {
    std::string id = DeviceId::LoadOrCreate("");
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    // Stability is checked only where the machine id exists. The returned id must not occur in
    // that file, so the raw machine id is not handed out.
    if (std::filesystem::exists("/etc/machine-id")) {
        EXPECT_EQ(DeviceId::LoadOrCreate(""), id);
        EXPECT_EQ(ReadFile("/etc/machine-id").find(id), std::string::npos);
    }
}

// Pins the exact output: the first 32 hex digits, or 16 bytes, of a SHA-256 over a prefix and the
// machine id. Changing the prefix, hash or cut would change the derived ids.
TEST(DeviceIdHashTest, DerivesFromTheMachineIdByAOneWayHash) {
    // printf 'brimvale-device-id:00112233445566778899aabbccddeeff' | sha256sum | cut -c1-32
    EXPECT_EQ(DeviceId::FromMachineId("00112233445566778899aabbccddeeff"), "d6a5a20abbbf498f71589c9609cbfb32");
    // A message longer than one hash block.
    EXPECT_EQ(DeviceId::FromMachineId(std::string(100, 'm')), "54bed0e62b5cc16ee4e19a1837785dc5");
}

TEST(DeviceIdHashTest, WellFormedMeansThirtyTwoLowercaseHexDigits) {
    EXPECT_TRUE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcdeF"));
    // A space plus 31 digits is 32 characters, so the length is right and only the check of each
    // character can refuse it.
    EXPECT_FALSE(DeviceId::IsWellFormed(" 0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(DeviceId::IsWellFormed(""));
}

}  // namespace
