// What only the database store does: its file, damaged files, failed writes, durability.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::KeyValueStore;
using engine::LogLevel;
using engine::PrefValue;
using engine::SqliteStore;
namespace fs = std::filesystem;

// Does not begin with the SQLite file header, so it cannot be taken for a database.
const std::string GARBAGE = "this is not a database, only some bytes: \x01\x02\x03\xff";

// Replaces earlier content; binary mode keeps the bytes exactly as given.
void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of the directory whose names start with `prefix`, without the companions.
std::vector<fs::path> MovedAside(const test::TempDirectory& directory, const std::string& prefix) {
    std::vector<fs::path> result;
    // Companions are left out so that one damaged database counts as one file, even when its
    // journal moved with it.
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            result.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order.
    std::sort(result.begin(), result.end());
    return result;
}

// Tells a real database store from the memory store that Open falls back to: the result is null
// for the latter. It does not take ownership, so the pointer is valid only as long as the store.
SqliteStore* AsSqlite(const std::unique_ptr<KeyValueStore>& store) {
    return dynamic_cast<SqliteStore*>(store.get());
}

// A plain connection to the file, as another process would have.
class RawConnection {
public:
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // Returns the first column of the first row as text. A failed statement, an empty result and a
    // NULL all give an empty string.
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied here because the text belongs to the statement and is gone after
            // sqlite3_finalize.
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        // Also reached when preparing failed; finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
protected:
    test::TempDirectory directory_;
    // Must follow directory_, from which it is built. Nothing is created at this path until a test
    // does so.
    const std::string path_ = directory_.File("prefs.sqlite3");
    test::LogCapture log_;
};

TEST_F(SqliteStoreTest, UsesWalJournalAndOneTable) {
    {
        auto store = SqliteStore::Open(path_);
        ASSERT_NE(AsSqlite(store), nullptr);
        EXPECT_EQ(AsSqlite(store)->Path(), path_);
        store->Set("a", std::int32_t{1});
        // Opened while the store is still open, so it sees only what the store has committed.
        RawConnection raw(path_);
        EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
        // Pins the stored form: type code 0 stands for an integer, so the value 1 reads as "0:1".
        // Changing the codes would make existing files unreadable.
        EXPECT_EQ(raw.QueryText("SELECT type || ':' || value FROM prefs WHERE key = 'a'"), "0:1");
    }
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

TEST_F(SqliteStoreTest, NotANumberSurvivesReopen) {
    // The temporary store is destroyed at the end of this statement, so the next line opens a
    // closed file. SQLite turns a bound NaN into NULL, so this value needs care that other floats
    // do not.
    SqliteStore::Open(path_)->Set("nan", std::numeric_limits<float>::quiet_NaN());
    std::optional<PrefValue> value = SqliteStore::Open(path_)->Get("nan");
    ASSERT_TRUE(value.has_value());
    ASSERT_TRUE(std::holds_alternative<float>(*value));
    EXPECT_TRUE(std::isnan(std::get<float>(*value)));
}

TEST_F(SqliteStoreTest, ReadsRowsWrittenByAnotherProgram) {
    // Creates the file with its table, then closes it before the other connection writes.
    SqliteStore::Open(path_).reset();
    {
        RawConnection raw(path_);
        // The first three rows are valid for the codes 0 integer, 1 float and 2 text; the float is
        // given as a whole 2 and must still read as 2.0. The others are a text under the integer
        // code, 5000000000, which is above the 32-bit limit of 2147483647, and the unknown code 9.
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
    // Three bad rows give three warnings in all, even after several reads.
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
    EXPECT_TRUE(MovedAside(directory_, "prefs.sqlite3.corrupt").empty());
}

// A damaged file must not stop the program or be thrown away: it is renamed with its content
// intact, and a new database takes its place under the old path.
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
    ASSERT_EQ(errors.size(), 1u);
    // The error names both the old and the new path, so that a user can find the moved file.
    EXPECT_NE(errors[0].find(path_), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->Get("after"), PrefValue(std::string("recovery")));
    // Still the one error from the first open: the replacement is a sound database and opens
    // quietly.
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(SqliteStoreTest, EarlierMovedAsideFilesAreNeverOverwritten) {
    for (int i = 0; i < 3; ++i) {
        // The number added to the content tells the three files apart. If two moves chose the same
        // name, the later would replace the earlier and its text would be absent from the set.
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
    // A journal left under the old name would lie beside the new database, to which it does not
    // belong. It must follow the damaged file and keep its suffix, so that the pair stays
    // together.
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
        // 200 values of 100 bytes come to more than 20000 bytes, enough to spread the table over
        // several pages. Closing the last connection then moves the journal's content into the
        // main file, which is read below.
        for (int i = 0; i < 200; ++i) store->Set("key." + std::to_string(i), std::string(100, 'v'));
    }
    // Damage a page in the middle of the table, past the file header.
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // With pages of 4096 bytes this overwrites 600 bytes from offset 8192, the start of the third
    // page. The header stays whole and the size is unchanged, so the file still looks like a
    // database and only a check of its content finds the damage. The size test above keeps the
    // range inside the file.
    bytes.replace(2 * 4096, 600, 600, '\xff');
    WriteFile(path_, bytes);

    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    EXPECT_TRUE(store->All().empty());
    std::vector<fs::path> moved = MovedAside(directory_, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    // The moved file must hold the same damaged bytes, with no attempt at repair written into it.
    EXPECT_EQ(ReadFile(moved[0]), bytes);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(SqliteStoreTest, DatabaseWithATableOfAnotherShapeIsMovedAside) {
    {
        RawConnection raw(path_);
        // A sound database whose table has the right name but other columns. It passes an
        // integrity check, so the store has to look at the table's shape as well.
        ASSERT_EQ(raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 'b')"),
                  SQLITE_OK);
    }
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    store->Set("a", std::int32_t{1});
    EXPECT_EQ(MovedAside(directory_, "prefs.sqlite3.corrupt-").size(), 1u);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
}

// When no database can be opened, the caller still gets a working store rather than null, though
// its values last only as long as the object. The missing parent directory is reported, not
// created.
TEST_F(SqliteStoreTest, UnusableLocationGivesAMemoryStore) {
    const std::string path = directory_.File("missing-directory/prefs.sqlite3");
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(AsSqlite(store), nullptr);
    store->Set("k", std::int32_t{3});
    EXPECT_EQ(store->Get("k"), PrefValue(std::int32_t{3}));
    std::vector<std::string> errors = log_.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(directory_.File("missing-directory")));
}

TEST_F(SqliteStoreTest, LockedDatabaseIsLeftInPlace) {
    SqliteStore::Open(path_)->Set("kept", std::int32_t{1});
    RawConnection raw(path_);
    // In WAL mode an exclusive transaction alone still lets others read; the exclusive locking
    // mode shuts them out altogether.
    ASSERT_EQ(raw.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
    auto store = SqliteStore::Open(path_);
    // A lock is no sign of damage. The file belongs to someone who is using it, so the store falls
    // back to memory and does not move it aside.
    EXPECT_EQ(AsSqlite(store), nullptr);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(MovedAside(directory_, "prefs.sqlite3.corrupt-").empty());
    raw.Exec("ROLLBACK");
}

TEST_F(SqliteStoreTest, FailedWriteKeepsWhatTheDatabaseHolds) {
    auto store = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(store), nullptr);
    store->Set("a", std::int32_t{1});
    store->Set("b", std::int32_t{2});
    {
        // Another process holds the write lock for longer than the store waits.
        RawConnection raw(path_);
        // Takes the write lock but leaves reading possible, so the store's writes fail while its
        // reads go on.
        ASSERT_EQ(raw.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store->Set("a", std::string("new"));
        store->DeleteAll();
        // Neither failed call may show in what the store returns: "a" is still the integer 1 and
        // both keys are present. Reporting the new text here would promise a value that is lost at
        // the next start.
        EXPECT_EQ(store->Get("a"), PrefValue(std::int32_t{1}));
        EXPECT_EQ(store->All().size(), 2u);
        std::vector<std::string> errors = log_.Lines(LogLevel::Error);
        // One error for the failed Set and one for the failed DeleteAll.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("locked"), std::string::npos) << errors[0];
        raw.Exec("ROLLBACK");
    }
    // The same store object works again once the lock is released; a failed write does not disable
    // it.
    store->Set("a", std::string("new"));
    EXPECT_EQ(store->Get("a"), PrefValue(std::string("new")));
    store.reset();
    EXPECT_EQ(SqliteStore::Open(path_)->Get("a"), PrefValue(std::string("new")));
}

TEST_F(SqliteStoreTest, AnotherConnectionSeesCommittedValues) {
    auto store = SqliteStore::Open(path_);
    store->Set("shared", 1.5f);
    // The first store is still open, so the value must have been committed when Set returned, not
    // held back until closing.
    auto second = SqliteStore::Open(path_);
    ASSERT_NE(AsSqlite(second), nullptr);
    EXPECT_EQ(second->Get("shared"), PrefValue(1.5f));
}

// A child process writes and kills itself the moment each write returns; every value it was
// told was stored must be there when the file is opened again.
TEST_F(SqliteStoreTest, WriteThatReturnedSurvivesAKilledProcess) {
    constexpr int ROUNDS = 12;
    for (int round = 0; round < ROUNDS; ++round) {
        // No store is open in the parent at this point, since the one from the previous round
        // ended with its block. That matters because an SQLite connection must not be carried
        // across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = SqliteStore::Open(path_);
            // Leaves without running destructors, so the child does not remove the temporary
            // directory it shares with the parent.
            if (!AsSqlite(store)) _exit(2);
            store->Set("round", std::int32_t{round});
            // Each round has its own key and letter, from "a" in round 0 to "l" in round 11, so a
            // lost or mixed-up value can be traced to its round.
            store->Set("text." + std::to_string(round), std::string(1000, static_cast<char>('a' + round)));
            store->Set("float", static_cast<float>(round) + 0.5f);
            // SIGKILL cannot be caught, so the store gets no chance to close or flush anything.
            // This covers the death of the process, not a loss of power.
            raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An ordinary exit means the child never got through its writes, for example with status 2
        // when it had no database.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        auto store = SqliteStore::Open(path_);
        ASSERT_NE(AsSqlite(store), nullptr);
        EXPECT_EQ(store->Get("round"), PrefValue(std::int32_t{round}));
        EXPECT_EQ(store->Get("float"), PrefValue(static_cast<float>(round) + 0.5f));
        // Values from earlier rounds must survive the later kills too, not just the newest one.
        for (int earlier = 0; earlier <= round; ++earlier) {
            EXPECT_EQ(store->Get("text." + std::to_string(earlier)),
                      PrefValue(std::string(1000, static_cast<char>('a' + earlier))));
        }
    }
    // Reopening after a kill is normal recovery and must not be reported as an error.
    EXPECT_TRUE(log_.Lines(LogLevel::Error).empty());
}

}  // namespace
