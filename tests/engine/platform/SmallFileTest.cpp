// Reading small files without trusting what stands under the name, and durable writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SmallFile.h"
#include "support/FifoWatch.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
namespace SmallFile = engine::SmallFile;
using SmallFile::ReadStatus;

// Every Read in these tests is given this limit. The cases sit on both sides of it: 64 bytes come
// back whole, while 65 give TooLarge and no content at all, not the first 64.
constexpr std::size_t LIMIT = 64;

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits and underscores, which is all gtest accepts.
    const char* name;
    // Puts something under the name and returns the path to read.
    std::function<fs::path(const fs::path& directory)> place;
    ReadStatus status;
    // Compared for failures too, where it is empty: a refused read must hand back no partial
    // content.
    std::string content;
};

// gtest finds this by argument lookup when it prints a parameter; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const ReadCase& tested, std::ostream* out) { *out << tested.name; }

// The lambdas run inside the test, each on a fresh directory, so the cases can reuse names such as
// "f" and "link".
const ReadCase READ_CASES[] = {
    {"SmallFile",
     [](const fs::path& dir) {
         WriteText(dir / "f", "hello");
         return dir / "f";
     },
     ReadStatus::Ok, "hello"},
    {"EmptyFile",
     [](const fs::path& dir) {
         // Opening the stream creates the file even though nothing is written, which sets this
         // case apart from Missing: both have empty content, but the status differs.
         WriteText(dir / "f", "");
         return dir / "f";
     },
     ReadStatus::Ok, ""},
    {"FileAtTheLimit",
     [](const fs::path& dir) {
         WriteText(dir / "f", std::string(LIMIT, 'x'));
         return dir / "f";
     },
     ReadStatus::Ok, std::string(LIMIT, 'x')},
    {"FileOneByteOver",
     [](const fs::path& dir) {
         WriteText(dir / "f", std::string(LIMIT + 1, 'x'));
         return dir / "f";
     },
     ReadStatus::TooLarge, ""},
    {"LinkToAFile",
     [](const fs::path& dir) {
         WriteText(dir / "f", "linked");
         fs::create_symlink(dir / "f", dir / "link");
         return dir / "link";
     },
     ReadStatus::Ok, "linked"},
    {"Missing", [](const fs::path& dir) { return dir / "none"; }, ReadStatus::Missing, ""},
    {"DanglingLink",
     [](const fs::path& dir) {
         fs::create_symlink(dir / "none", dir / "link");
         return dir / "link";
     },
     ReadStatus::Missing, ""},
    {"Directory",
     [](const fs::path& dir) {
         fs::create_directory(dir / "d");
         return dir / "d";
     },
     ReadStatus::NotAFile, ""},
    {"Fifo",
     [](const fs::path& dir) {
         ::mkfifo((dir / "p").c_str(), 0600);
         // A blocking open of a FIFO for reading waits until a writer opens the other end, so a
         // reader that opened first and looked at the type afterwards could hang here.
         return dir / "p";
     },
     ReadStatus::NotAFile, ""},
    {"LinkToAFifo",
     [](const fs::path& dir) {
         ::mkfifo((dir / "p").c_str(), 0600);
         fs::create_symlink(dir / "p", dir / "link");
         return dir / "link";
     },
     ReadStatus::NotAFile, ""},
    {"Device", [](const fs::path&) { return fs::path("/dev/zero"); }, ReadStatus::NotAFile, ""},
};

class SmallFileReadTest : public ::testing::TestWithParam<ReadCase> {
protected:
    test::TempDirectory directory_;
};

TEST_P(SmallFileReadTest, ReadsOnlyRegularFilesWithinTheLimit) {
    const fs::path path = GetParam().place(directory_.Path());
    std::optional<test::FifoWatch> watch;
    // is_fifo follows links, so LinkToAFifo is watched as well as Fifo. The watch has to be in
    // place before Read runs.
    if (fs::is_fifo(path)) watch.emplace(path.string());
    const SmallFile::ReadResult result = SmallFile::Read(path.string(), LIMIT);
    if (watch) {
        EXPECT_FALSE(watch->Stop()) << "a FIFO is never opened";
    }
    EXPECT_EQ(result.status, GetParam().status) << result.error;
    EXPECT_EQ(result.content, GetParam().content);
    if (result.Ok()) {
        EXPECT_TRUE(result.error.empty());
    } else {
        // Each failure must name the path the caller asked for, also when that path is a link.
        EXPECT_NE(result.error.find(path.string()), std::string::npos) << result.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallFileReadTest, ::testing::ValuesIn(READ_CASES),
                         [](const ::testing::TestParamInfo<ReadCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST(SmallFileTest, FileWithoutReadPermissionFails) {
    // Permission bits do not stop root, so the read below would succeed and the test would fail
    // for no reason in the store of the file.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    test::TempDirectory directory;
    const fs::path path = directory.Path() / "f";
    WriteText(path, "secret");
    fs::permissions(path, fs::perms::none);
    const SmallFile::ReadResult result = SmallFile::Read(path.string(), LIMIT);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_TRUE(result.content.empty());
}

TEST(SmallFileTest, WriteDurablyReplacesTheContentAndReportsFailures) {
    test::TempDirectory directory;
    const std::string path = directory.File("f");
    std::string error;
    ASSERT_TRUE(SmallFile::WriteDurably(path, "a longer first content", error)) << error;
    // The length keeps the trailing zero byte, which a C string would drop. At 7 bytes against the
    // 22 of the first content, any leftover of the longer text would show in the comparison below.
    ASSERT_TRUE(SmallFile::WriteDurably(path, std::string("second\0", 7), error)) << error;
    EXPECT_EQ(SmallFile::Read(path, LIMIT).content, std::string("second\0", 7));
    EXPECT_TRUE(SmallFile::SyncDirectory(directory.WithSlash(), error)) << error;

    // The parent directory does not exist, and WriteDurably is expected to fail instead of making
    // it.
    const std::string nowhere = directory.File("missing/f");
    EXPECT_FALSE(SmallFile::WriteDurably(nowhere, "x", error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
    EXPECT_FALSE(SmallFile::SyncDirectory(directory.File("missing"), error));
}

TEST(SmallFileTest, MoveAsideNeverOverwritesAnEarlierOne) {
    test::TempDirectory directory;
    const std::string path = directory.File("save");
    std::string error;
    std::vector<std::string> moved;
    // Both rounds use the same path and suffix, so the second call has to find a name that the
    // first has not taken.
    for (const char* content : {"first", "second"}) {
        WriteText(path, content);
        moved.push_back(SmallFile::MoveAside(path, ".bad-", error));
        ASSERT_FALSE(moved.back().empty()) << error;
        // rfind with position 0 matches at the start or not at all, which makes this a prefix
        // test.
        EXPECT_EQ(moved.back().rfind(path + ".bad-", 0), 0u) << moved.back();
        EXPECT_FALSE(fs::exists(path));
    }
    ASSERT_NE(moved[0], moved[1]);
    EXPECT_EQ(SmallFile::Read(moved[0], LIMIT).content, "first");
    EXPECT_EQ(SmallFile::Read(moved[1], LIMIT).content, "second");

    // The loop left nothing under the path. An empty result is how MoveAside reports failure, with
    // the reason in the error text.
    EXPECT_TRUE(SmallFile::MoveAside(path, ".bad-", error).empty()) << "nothing to move";
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
