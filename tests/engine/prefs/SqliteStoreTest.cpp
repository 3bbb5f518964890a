// What only the database store does: its file, damaged files, files it cannot write, refused
// writes, durability.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqliteStore.h"
#include "support/FullDiskVfs.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::KeyValueStore;
using engine::LogLevel;
using engine::PrefValue;
using engine::SqliteStore;
using engine::StoreProblem;
namespace fs = std::filesystem;

// Lacks the header that starts an SQLite database, so opening it fails. The bytes that are not
// plain text help to show that a file moved aside was kept unchanged.
const std::string GARBAGE = "this is not a database, only some bytes: \x01\x02\x03\xff";

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of the directory whose names start with `prefix`, without the companions.
std::vector<fs::path> MovedAside(const test::TempDirectory& directory, const std::string& prefix) {
    std::vector<fs::path> result;
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        std::string name = entry.path().filename().string();
        // A moved journal ends in "-wal" after the same prefix. Leaving the companions out makes
        // each damaged database count once.
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            result.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting keeps the result the same from run to run.
    std::sort(result.begin(), result.end());
    return result;
}

// Null means that Open fell back to a store of another class, which is how the tests tell a
// database store from the memory one. The pointer is borrowed and lives no longer than the store.
SqliteStore* AsSqlite(const std::unique_ptr<KeyValueStore>& store) {
    return dynamic_cast<SqliteStore*>(store.get());
}

std::vector<std::string> FileNames(const test::TempDirectory& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory.Path())) names.push_back(entry.path().filename());
    // Sorted so that a list taken before some action can be compared directly with one taken after
    // it.
    std::sort(names.begin(), names.end());
    return names;
}

// Takes write permission on a directory away while it lives. Root writes regardless of
// permissions, so a root test process also gives up root's file access for this thread (its
// file-system user becomes nobody), which is what the system checks permissions against.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(fs::path directory) : directory_(std::move(directory)) {
        using fs::perms;
        // The permissions change before the user does: once the thread acts as nobody, it may no
        // longer change a directory that belongs to root.
        fs::permissions(directory_, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                        perms::others_read | perms::others_exec);
        // setfsuid returns the user that was in force, which is kept for Restore.
        if (geteuid() == 0) previousUser_ = setfsuid(NOBODY);
    }
    ~ReadOnlyDirectory() { Restore(); }
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

    // Whether writing into the directory is really refused.
    bool Holds() const {
        // Tries a real write, since mode bits alone do not tell what the system allows this
        // process. If the probe can be created it is removed again, so the directory listing stays
        // as it was.
        const fs::path probe = directory_ / "probe";
        std::ofstream file(probe);
        if (!file) return true;
        file.close();
        std::error_code ignored;
        fs::remove(probe, ignored);
        return false;
    }
    // Undoes the constructor in reverse: the user comes back first, because nobody could not
    // change the permissions. It may run twice, by hand and then from the destructor; the second
    // time previousUser_ is empty and only the permissions are set again.
    void Restore() {
        if (previousUser_) setfsuid(*previousUser_);
        previousUser_.reset();
        fs::permissions(directory_, fs::perms::owner_all);
    }

private:
    static constexpr uid_t NOBODY = 65534;
    fs::path directory_;
    // Empty unless the process runs as root, and empty again after Restore.
    std::optional<uid_t> previousUser_;
};

// Points the temporary directory at `path` (made afresh) while it lives.
class ScratchTemporaryDirectory {
public:
    explicit ScratchTemporaryDirectory(const std::string& path) {
        fs::create_directories(path);
        // The text is copied at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* previous = getenv("TMPDIR")) previous_ = previous;
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~ScratchTemporaryDirectory() {
        if (previous_) {
            setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, not left behind as an empty one.
            unsetenv("TMPDIR");
        }
    }
    ScratchTemporaryDirectory(const ScratchTemporaryDirectory&) = delete;
    ScratchTemporaryDirectory& operator=(const ScratchTemporaryDirectory&) = delete;

private:
    std::optional<std::string> previous_;
};

// A plain connection to the file, as another process would have.
class RawConnection {
public:
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    // Closing also rolls back an open transaction and frees its locks. The tests rely on this to
    // end a lock by destroying the connection.
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Runs several statements in one string, in order, and stops at the first that fails,
    // returning that one's code.
    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // Gives the first column of the first row. No row, a NULL and a failed statement all give an
    // empty string, so an empty result alone does not tell them apart.
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied before the statement is finalized, since SQLite's text pointer dies with it.
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
protected:
    test::TempDirectory directory_;
    // Must stand after directory_: members are initialised in order of declaration, and this one
    // asks the directory for its path.
    const std::string path_ = directory_.File("prefs.sqlite3");
    test::LogCapture log_;
};

TEST_F(SqliteStoreTest, UsesWalJournalAndOneTable) {
    {
        auto store = SqliteStore::Open(path_);
        ASSERT_NE(AsSqlite(store), nullptr);
        EXPECT_EQ(AsSqlite(store)->Path(), path_);
        store->Set("a", std::int32_t{1});
        // Opened while the store is still open, so what it reads has been committed to the file
        // and not merely kept in the store's memory.
        RawConnection raw(path_);
        EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
        // The row keeps a type number beside the value: 0 stands for an integer here, so the
        // integer 1 reads as "0:1". The next tests also use 1 for a float and 2 for a string.
        EXPECT_EQ(raw.QueryText("SELECT type || ':' || value FROM prefs WHERE key = 'a'"), "0:1");
    }
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(SqliteStoreTest, NotANumberSurvivesReopen) {
    // The temporary store closes at the end of the statement, so the next line reads from the
    // file. SQLite turns a bound NaN into NULL, which is why this value needs a test of its own.
    SqliteStore::Open(path_)->Set("nan", std::numeric_limits<float>::quiet_NaN());
    std::optional<PrefValue> value = SqliteStore::Open(path_)->Get("nan");
    ASSERT_TRUE(value.has_value());
    ASSERT_TRUE(std::holds_alternative<float>(*value));
    // NaN is unequal to itself, so comparing with an expected PrefValue could not succeed.
    EXPECT_TRUE(std::isnan(std::get<float>(*value)));
}

TEST_F(SqliteStoreTest, ReadsRowsWrittenByAnotherProgram) {
    // Opening and closing once creates the file with its table, which the raw INSERT below needs.
    SqliteStore::Open(path_).reset();
    {
        RawConnection raw(path_);
        // The first three rows are sound. Of the others, one holds text under the integer type,
        // one holds 5000000000, above the 32-bit maximum of 2147483647, and one has type 9, which
        // no value uses. Hence three values and three warnings below.
        ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES('i', 0, 5), ('f', 1, 2), ('s', 2, 'x'),"
                           " ('wrong', 0, 'not a number'), ('big', 0, 5000000000), ('odd', 9, 1)"),
                  SQLITE_OK);
    }
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->Get("i"), PrefValue(std::int32_t{5}));
    EXPECT_EQ(store->Get("f"), PrefValue(2.0f));
    EXPECT_EQ(store->Get("s"), PrefValue(std::string("x")));
    // Rows that hold no value of their type are skipped with a warning, not taken as damage.
    EXPECT_EQ(store->All().size(), 3u);
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
    EXPECT_TRUE(MovedAside(directory_, "prefs.sqlite3.corrupt").empty());
}

TEST_F(SqliteStoreTest, GarbageFileIsMovedAsideAndAFreshStoreWorks) {
    WriteFile(path_, GARBAGE);
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    store->Set("after", std::string("recovery"));

    std::vector<fs::path> moved = MovedAside(directory_, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0]), GARBAGE);

    std::vector<std::string> errors = log_.Lines(LogLevel::Error);
    // The whole recovery is one error line, which has to name both the original path and the place
    // the damaged file went to.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path_), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->Get("after"), PrefValue(std::string("recovery")));
    // Still the one error from the first open: the fresh file is a proper database and opens
    // without complaint.
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(SqliteStoreTest, EarlierMovedAsideFilesAreNeverOverwritten) {
    for (int i = 0; i < 3; ++i) {
        // The number makes each damaged file different, so if one replaced another, its content
        // would be absent from the set below.
        WriteFile(path_, GARBAGE + std::to_string(i));
        ASSERT_NE(AsSqlite(SqliteStore::Open(path_)), nullptr);
    }
    std::vector<fs::path> moved = MovedAside(directory_, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(moved.size(), 3u);
    std::set<std::string> contents;
    for (const fs::path& file : moved) contents.insert(ReadFile(file));
    EXPECT_EQ(contents, (std::set<std::string>{GARBAGE + "0", GARBAGE + "1", GARBAGE + "2"}));
}

TEST_F(SqliteStoreTest, JournalFilesMoveAlongWithTheDamagedFile) {
    WriteFile(path_, GARBAGE);
    // SQLite finds a journal by the database's name. Left in place, this one would stand beside
    // the fresh database as if it belonged to it.
    WriteFile(path_ + "-wal", "old journal");
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    std::vector<fs::path> moved = MovedAside(directory_, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "old journal");
    store->Set("k", std::int32_t{1});
    EXPECT_EQ(SqliteStore::Open(path_)->Get("k"), PrefValue(std::int32_t{1}));
}

TEST_F(SqliteStoreTest, DatabaseFailingItsIntegrityCheckIsMovedAside) {
    {
        auto store = SqliteStore::Open(path_);
        // 200 values of 100 bytes are 20000 bytes, more than the four pages of 4096 (16384)
        // asserted below. The store closes at the end of the block, which brings the journal's
        // content into the main file before its bytes are read.
        for (int i = 0; i < 200; ++i) store->Set("key." + std::to_string(i), std::string(100, 'v'));
    }
    // Damage a page in the middle of the table, past the file header.
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // Overwrites 600 bytes from offset 8192, the start of the third page. The first page with the
    // file header and the schema stays whole, so the file still looks like a database from its
    // beginning.
    bytes.replace(2 * 4096, 600, 600, '\xff');
    WriteFile(path_, bytes);

    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    std::vector<fs::path> moved = MovedAside(directory_, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    // The file is kept exactly as it was found, damage included, so nothing that might still be
    // recovered from it is lost.
    EXPECT_EQ(ReadFile(moved[0]), bytes);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(SqliteStoreTest, DatabaseWithATableOfAnotherShapeIsMovedAside) {
    {
        RawConnection raw(path_);
        // A sound SQLite file whose table has the right name but other columns. The store treats
        // it like damage: it is moved aside and a new table is made.
        ASSERT_EQ(raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 'b')"),
                  SQLITE_OK);
    }
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    store->Set("a", std::int32_t{1});
    EXPECT_EQ(MovedAside(directory_, "prefs.sqlite3.corrupt-").size(), 1u);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(SqliteStoreTest, UnusableLocationGivesAMemoryStore) {
    const std::string path = directory_.File("missing-directory/prefs.sqlite3");
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    // Not a database store, yet the one returned still takes and gives back values, so a caller
    // need not handle a null store.
    EXPECT_EQ(AsSqlite(store), nullptr);
    EXPECT_EQ(store->Health().problem, StoreProblem::Unavailable);
    store->Set("k", std::int32_t{3});
    EXPECT_EQ(store->Get("k"), PrefValue(std::int32_t{3}));
    std::vector<std::string> errors = log_.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    // Open does not create the missing parent directory.
    EXPECT_FALSE(fs::exists(directory_.File("missing-directory")));
}

TEST_F(SqliteStoreTest, DatabaseHeldExclusivelyIsReadAndWrittenOnceFree) {
    SqliteStore::Open(path_)->Set("level", std::int32_t{6});
    // Held by pointer so that the test can end the other process's hold at a chosen moment.
    auto holder = std::make_unique<RawConnection>(path_);
    // Another process keeps the file to itself, its last change still in the journal.
    ASSERT_EQ(holder->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                           " UPDATE prefs SET value = 7 WHERE key = 'level'; COMMIT; BEGIN EXCLUSIVE"),
              SQLITE_OK);
    // Placed inside the test's own directory so that the check below can see whether a temporary
    // copy was left behind.
    ScratchTemporaryDirectory temporary(directory_.File("tmp"));
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    // The main file still says 6, since the 7 was committed to the journal. A copy made without
    // the journal would give 6 here.
    EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{7})) << "the stored progress, not a fresh profile";
    EXPECT_EQ(store->Health().problem, StoreProblem::Locked);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(MovedAside(directory_, "prefs.sqlite3.corrupt-").empty());
    EXPECT_TRUE(fs::is_empty(directory_.File("tmp"))) << "the copy it was read from is gone";

    store->Set("level", std::int32_t{8});
    EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{8}));
    // The new value is held in memory, and Flush reports that it has not reached the file.
    EXPECT_FALSE(store->Flush());
    // Closing the connection rolls back its open transaction and frees the file, after which the
    // same store can write without being opened again.
    holder.reset();
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->Health().Ok());
    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->Get("level"), PrefValue(std::int32_t{8}));
}

TEST_F(SqliteStoreTest, ReadOnlyDirectoryIsReadAndWrittenOnceWritable) {
    {
        // Closed at the end of the block, before the directory is locked down. A WAL database
        // needs its companion files beside it, and they cannot be created once the directory
        // refuses writes.
        auto store = SqliteStore::Open(path_);
        store->Set("level", std::int32_t{6});
        store->Set("diamond", std::int32_t{250});
    }
    ReadOnlyDirectory readOnly(directory_.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "this process writes into read-only directories";
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{6}));
    EXPECT_EQ(store->Get("diamond"), PrefValue(std::int32_t{250}));
    EXPECT_EQ(store->Health().problem, StoreProblem::ReadOnly);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);

    // A refused write still changes what Get returns; the file catches up with the Flush after
    // Restore.
    store->Set("level", std::int32_t{7});
    EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{7}));
    EXPECT_FALSE(store->Flush());
    // Called by hand so that the store, still open, meets a directory that has become writable.
    readOnly.Restore();
    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->Get("level"), PrefValue(std::int32_t{7}));
}

TEST_F(SqliteStoreTest, ReadOnlyAccessChangesNothing) {
    SqliteStore::Options readOnly;
    readOnly.access = SqliteStore::Access::ReadOnly;
    {
        auto missing = SqliteStore::Open(path_, readOnly);
        ASSERT_NE(AsSqlite(missing), nullptr);
        // With read-only access a missing file counts as an empty, healthy store, and the check
        // after the block shows that none was created.
        EXPECT_TRUE(missing->All().empty());
        EXPECT_TRUE(missing->Health().Ok());
    }
    EXPECT_FALSE(fs::exists(path_));

    SqliteStore::Open(path_)->Set("level", std::int32_t{6});
    // Taken after the writing store has closed, so the names and bytes are the settled state that
    // the read-only store must leave alone.
    const std::vector<std::string> files = FileNames(directory_);
    const std::string bytes = ReadFile(path_);
    {
        auto store = SqliteStore::Open(path_, readOnly);
        EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{6}));
        EXPECT_TRUE(store->Health().Ok());
        store->Set("level", std::int32_t{7});
        EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{7}));
        // Health was fine while the store was only read; the refused write is what turns it to
        // ReadOnly.
        EXPECT_EQ(store->Health().problem, StoreProblem::ReadOnly);
        EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << "the refused write and its loss at close";
    EXPECT_EQ(FileNames(directory_), files) << "no journal or index made beside the file";
    EXPECT_EQ(ReadFile(path_), bytes);
}

TEST_F(SqliteStoreTest, ReadOnlyAccessReportsDamageAndLeavesTheFile) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not a database", [this] { WriteFile(path_, GARBAGE); }},
        {"a table of another shape",
         [this] {
             // The temporary connection closes at the end of the statement, so the file is
             // complete before its bytes are recorded.
             RawConnection(path_).Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 'b')");
         }},
    };
    SqliteStore::Options readOnly;
    readOnly.access = SqliteStore::Access::ReadOnly;
    for (const auto& [what, damage] : damages) {
        // Each damage starts from no file. Removing one that does not exist is no error, which the
        // first round relies on.
        fs::remove(path_);
        damage();
        const std::string bytes = ReadFile(path_);
        // Clears what the earlier round logged, so the count of one below belongs to this damage.
        log_.Clear();
        auto store = SqliteStore::Open(path_, readOnly);
        EXPECT_EQ(AsSqlite(store), nullptr) << what;
        EXPECT_EQ(store->Health().problem, StoreProblem::Unavailable) << what;
        EXPECT_NE(store->Health().message.find("damaged"), std::string::npos) << store->Health().message;
        EXPECT_EQ(log_.Count(LogLevel::Error), 1) << what;
        EXPECT_EQ(ReadFile(path_), bytes) << what;
        // The database is the sole file left: nothing was moved aside and no journal was made,
        // unlike with the default access.
        EXPECT_EQ(FileNames(directory_), std::vector<std::string>{"prefs.sqlite3"}) << what;
    }
}

// How the file comes to refuse writes for a while: the device fills up, or another process
// holds the write lock longer than a write waits.
enum class Refusal { DiskFull, WriteLocked };

class SqliteStoreRefusalTest : public SqliteStoreTest, public ::testing::WithParamInterface<Refusal> {
protected:
    // A full disk is simulated by the VFS; a held lock is real and comes from a second connection.
    // BEGIN IMMEDIATE takes the write lock at once but still lets others read, so InFile works
    // while the refusal lasts.
    void Refuse() {
        if (GetParam() == Refusal::DiskFull) {
            disk_.SetFull(true);
            return;
        }
        lock_.emplace(path_);
        ASSERT_EQ(lock_->Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    }
    // Undoes both kinds without asking which is in force. Dropping the connection rolls back its
    // transaction and so frees the write lock.
    void Allow() {
        disk_.SetFull(false);
        lock_.reset();
    }
    StoreProblem Problem() const { return GetParam() == Refusal::DiskFull ? StoreProblem::Full : StoreProblem::Locked; }
    // The value the file holds for `key` as text, empty when it holds none.
    std::string InFile(const std::string& key) {
        // Opens a new connection for each query, so the answer comes from what is committed in the
        // file and not from the store's memory.
        return RawConnection(path_).QueryText("SELECT value FROM prefs WHERE key = '" + key + "'");
    }
    static SqliteStore::Options RetryAtOnce() {
        SqliteStore::Options options;
        // With no interval to wait out, the first write after Allow tries the file again, which
        // lets a test see recovery without sleeping.
        options.retryInterval = std::chrono::milliseconds(0);
        return options;
    }

    test::FullDiskVfs disk_;
    // Holds a connection just while a WriteLocked refusal is in force.
    std::optional<RawConnection> lock_;
};

INSTANTIATE_TEST_SUITE_P(Refusals, SqliteStoreRefusalTest, ::testing::Values(Refusal::DiskFull, Refusal::WriteLocked),
                         [](const auto& param) {
                             return param.param == Refusal::DiskFull ? "DiskFull" : "WriteLocked";
                         });

TEST_P(SqliteStoreRefusalTest, ValueStaysInMemoryAndALaterWriteStoresIt) {
    auto store = SqliteStore::Open(path_, RetryAtOnce());
    store->Set("level", std::int32_t{5});
    store->Set("coins", std::int32_t{100});
    store->Set("gone", std::int32_t{1});
    Refuse();
    store->Set("level", std::int32_t{6});
    store->Set("coins", std::int32_t{130});
    // A refused delete has to be remembered like a refused value, or the key would come back from
    // the file.
    store->Delete("gone");
    // The run goes on with what it set: a cleared level is not cleared again, a claim not repeated.
    EXPECT_EQ(store->Get("level"), PrefValue(std::int32_t{6}));
    EXPECT_EQ(store->Get("coins"), PrefValue(std::int32_t{130}));
    EXPECT_FALSE(store->Get("gone").has_value());
    EXPECT_EQ(store->Health().problem, Problem());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << "one error for the problem, not one per write";
    EXPECT_EQ(InFile("level"), "5") << "the file keeps its last good state";

    Allow();
    // Writes an unrelated key, and the three refused changes go to the file with it.
    store->Set("stars", std::int32_t{3});
    EXPECT_TRUE(store->Health().Ok());
    EXPECT_EQ(InFile("level"), "6");
    EXPECT_EQ(InFile("coins"), "130");
    // No row is left, so the query gives an empty string: the delete was carried out too.
    EXPECT_EQ(InFile("gone"), "");
    EXPECT_EQ(InFile("stars"), "3");
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << "the recovery is logged";
}

TEST_P(SqliteStoreRefusalTest, WritesSoonAfterARefusalWaitAndAFlushStoresThem) {
    SqliteStore::Options options;
    // Far longer than the test runs, so no ordinary write retries the file after the refusal and
    // the Flush below has to do it.
    options.retryInterval = std::chrono::hours(1);
    auto store = SqliteStore::Open(path_, options);
    store->Set("a", std::int32_t{1});
    Refuse();
    store->Set("a", std::int32_t{2});
    ASSERT_EQ(store->Health().problem, Problem());
    Allow();
    // Within the interval the file is not tried again, so a held lock costs no more waits.
    store->Set("b", std::int32_t{3});
    // Checks that waiting changes keep their order. "a" is in the file and "b" is still waiting;
    // both must go, while "c", set afterwards, must stay.
    store->DeleteAll();
    store->Set("c", std::int32_t{4});
    // The file would accept writes by now, but it still holds the first value because the interval
    // has not passed.
    EXPECT_EQ(InFile("a"), "1");
    EXPECT_EQ(store->Health().problem, Problem());
    // Flush does not wait for the interval.
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->Health().Ok());
    EXPECT_EQ(InFile("a"), "");
    EXPECT_EQ(InFile("b"), "");
    EXPECT_EQ(InFile("c"), "4");
}

TEST_P(SqliteStoreRefusalTest, PauseWritesWhatWasRefused) {
    engine::HarnessOptions harnessOptions;
    harnessOptions.prefs = SqliteStore::Open(path_);
    engine::HeadlessHarness harness(std::move(harnessOptions));
    Refuse();
    // Goes to the store that was handed to the harness, through the same interface the game uses.
    engine::PlayerPrefs::SetInt("level", 6);
    harness.Step();
    Allow();
    // No preference is set between Allow and this call, so it is the pause that gets the refused
    // value into the file.
    harness.SetApplicationPaused(true);
    EXPECT_EQ(InFile("level"), "6");
    EXPECT_TRUE(harness.GetEngine().Prefs().Health().Ok());
}

TEST_P(SqliteStoreRefusalTest, ClosingWritesWhatWasRefusedOrSaysWhatIsLost) {
    auto store = SqliteStore::Open(path_);
    Refuse();
    store->Set("level", std::int32_t{6});
    Allow();
    // Closing makes a last attempt, which succeeds here because Allow came first. In the second
    // half the refusal is still in force at this point.
    store.reset();
    EXPECT_EQ(InFile("level"), "6");

    store = SqliteStore::Open(path_);
    Refuse();
    store->Set("level", std::int32_t{7});
    // Drops the error logged for the refusal itself, so the one counted below is the message about
    // the loss at close.
    log_.Clear();
    store.reset();
    std::vector<std::string> errors = log_.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("lost"), std::string::npos) << errors[0];
    Allow();
    // The 6 from the first half: the lost 7 left the stored value untouched.
    EXPECT_EQ(InFile("level"), "6");
}

TEST_F(SqliteStoreTest, LockHeldForAWhileNeverHoldsUpAFrame) {
    engine::HarnessOptions harnessOptions;
    harnessOptions.prefs = SqliteStore::Open(path_);
    engine::HeadlessHarness harness(std::move(harnessOptions));
    // The cast to a reference throws if the harness does not hold a database store, so the test
    // cannot go on with a memory store. The reference is valid as long as the harness lives.
    const auto& store = dynamic_cast<const SqliteStore&>(harness.GetEngine().Prefs());
    std::optional<RawConnection> other;
    constexpr int FRAMES = 30;
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (frame == 5) {
            other.emplace(path_);
            ASSERT_EQ(other->Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        }
        // Released before this frame's write, so the lock covers the writes of frames 5 to 19,
        // fifteen in a row.
        if (frame == 20) other.reset();
        engine::PlayerPrefs::SetInt("frame", frame);
        harness.Step();
    }
    // A write waited a whole second for the lock before; now a frame loses a moment at most.
    EXPECT_LT(store.LongestWrite(), std::chrono::milliseconds(250));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame"), FRAMES - 1);
    // Pausing stores whatever is still waiting, so the query below must find the last frame's
    // value, 29.
    harness.SetApplicationPaused(true);
    EXPECT_EQ(RawConnection(path_).QueryText("SELECT value FROM prefs WHERE key = 'frame'"),
              std::to_string(FRAMES - 1));
}

TEST_F(SqliteStoreTest, AnotherConnectionSeesCommittedValues) {
    auto store = SqliteStore::Open(path_);
    store->Set("shared", 1.5f);
    // The first store is still open, so the value cannot owe its presence to being written at
    // close.
    auto second = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(second), nullptr);
    EXPECT_EQ(second->Get("shared"), PrefValue(1.5f));
}

// A child process writes and kills itself the moment each write returns; every value it was
// told was stored must be there when the file is opened again.
TEST_F(SqliteStoreTest, WriteThatReturnedSurvivesAKilledProcess) {
    constexpr int ROUNDS = 12;
    for (int round = 0; round < ROUNDS; ++round) {
        // No store is open in the parent at this point, since each round's store ends with the
        // loop body. An SQLite connection must not be carried across a fork, so the child opens
        // its own.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = SqliteStore::Open(path_);
            // _exit leaves without running destructors or the rest of the test program in the
            // child. The parent sees a normal exit instead of the signal and fails the round.
            if (!AsSqlite(store)) _exit(2);
            store->Set("round", std::int32_t{round});
            // A new key each round, holding 1000 copies of one letter: 'a' in round 0, up to 'l'
            // in round 11.
            store->Set("text." + std::to_string(round), std::string(1000, static_cast<char>('a' + round)));
            store->Set("float", static_cast<float>(round) + 0.5f);
            // SIGKILL cannot be caught, so no destructor closes the store and nothing gets a last
            // chance to be written. What the parent finds was stored by the Set calls themselves.
            raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        auto store = SqliteStore::Open(path_);
        ASSERT_NE(AsSqlite(store), nullptr);
        EXPECT_EQ(store->Get("round"), PrefValue(std::int32_t{round}));
        EXPECT_EQ(store->Get("float"), PrefValue(static_cast<float>(round) + 0.5f));
        // Looks at the texts of all rounds so far, so a recovery that kept the newest writes but
        // dropped older ones would be noticed.
        for (int earlier = 0; earlier <= round; ++earlier) {
            EXPECT_EQ(store->Get("text." + std::to_string(earlier)),
                      PrefValue(std::string(1000, static_cast<char>('a' + earlier))));
        }
    }
    // Opening after a kill must count as ordinary use: no damage reported, in any round.
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

}  // namespace
