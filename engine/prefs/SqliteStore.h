// The default preference store: one small table in a SQLite database file (WAL journal), so a
// write that has returned survives a process kill. Reads come from an in-memory copy loaded at
// open; the copy is the run's truth: a write changes it first, then the file.
// When the file refuses a write (the device is full, another process holds the write lock
// longer than a frame can wait, the file cannot be written), the value stays in the copy, the
// key is kept as unwritten and Health() says why. Unwritten keys are written together, in one
// transaction, by the next write once Options::retryInterval has passed since the failure (so a
// locked or full file costs a frame at most one short wait per interval), by Flush() (the
// engine flushes when the app goes to the background) and when the store closes.
// The table: prefs(key TEXT PRIMARY KEY, type INTEGER: 0 int, 1 float, 2 text, value); a float
// NaN is kept as a NULL value. Main thread only. Other processes (the command-line tools) may
// open the same file while this one is closed; changes they make while it is open are not seen
// until it is opened again.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What a step on the database gave; defined with the store.
struct SqliteStatus;

class SqliteStore final : public KeyValueStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    struct Options {
        // ReadOnly is for tools that only look: the file is read without writing anything
        // beside it, a damaged one is reported (a MemoryStore whose health is Unavailable and
        // names the damage) and left as it is, a missing one reads as empty, and writes stay
        // in memory (health ReadOnly).
        Access access = Access::ReadWrite;
        // How long after a failed write the next write tries the file again.
        std::chrono::milliseconds retryInterval{2000};
    };

    // Opens the database at `path`, creating it when missing. A damaged file (not a database,
    // failing its integrity check, or holding a preference table of another shape) is moved
    // aside to `<path>.corrupt-YYYYMMDD-HHMMSS[-N]` (UTC; its -wal/-shm files go along with the
    // same suffix), never overwriting an earlier one, and a fresh database takes its place.
    // A file that cannot be opened for writing (a read-only directory or file, another process
    // holding it exclusively) is read without being written: as it lies, or when even reading
    // it there is refused, from a copy of it and its journal in the temporary directory. The
    // store then starts with its stored values and a health saying why it cannot write, and
    // tries to open the file for writing again whenever it retries. When nothing can be read
    // (the directory is missing, the file cannot be read, a damaged file cannot be moved aside
    // or replaced), the result is a MemoryStore whose health is Unavailable, so its values
    // last only for this run. Every such case logs an error.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, const Options& options);
    static std::unique_ptr<KeyValueStore> Open(const std::string& path) { return Open(path, Options{}); }

    // Writes what is still unwritten; what cannot be written is logged as lost.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> All() const override;
    bool Flush() override;
    bool RetryWrites() override;
    const StoreHealth& Health() const override { return health_; }

    const std::string& Path() const { return path_; }
    // The longest one write or RetryWrites spent on the file this run, waiting for locks
    // included: what the store cost a frame at worst.
    std::chrono::microseconds LongestWrite() const;

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    using Status = SqliteStatus;

    SqliteStore(std::string path, const Options& options);
    static std::unique_ptr<KeyValueStore> ReplaceDamaged(const std::string& path, const Options& options,
                                                         const Status& damage);
    static std::unique_ptr<KeyValueStore> OpenWithoutWriting(const std::string& path, const Options& options,
                                                             const Status& whyNot);
    static std::unique_ptr<KeyValueStore> OpenForReading(const std::string& path, const Options& options);

    // Opens the file for writing and prepares the statements; on failure holds no connection.
    Status Connect(int busyTimeoutMs);
    void Disconnect();
    Status Load();

    bool HasUnwritten() const { return deleteAllUnwritten_ || !unwritten_.empty(); }
    // Writes what is unwritten unless the file refused too recently.
    void WriteSoon();
    bool WriteUnwritten(int busyTimeoutMs);
    // WriteUnwritten as a frame may: with a short wait, timed.
    bool WriteUnwrittenInFrame();
    Status RunTransaction(int busyTimeoutMs);
    Status RunStatement(sqlite3_stmt* statement, int bindCode);
    void NoteFailure(const Status& status);
    void NoteSuccess();

    std::string path_;
    Options options_;
    Database db_;
    Statement setStatement_;
    Statement deleteStatement_;
    Statement deleteAllStatement_;
    Statement selectAllStatement_;
    Statement beginStatement_;
    Statement commitStatement_;
    Statement rollbackStatement_;
    std::map<std::string, PrefValue> values_;
    // Keys whose value (or absence) in `values_` the file does not hold yet.
    std::set<std::string> unwritten_;
    // Every row is to go before the unwritten keys are written.
    bool deleteAllUnwritten_ = false;
    StoreHealth health_;
    std::chrono::steady_clock::time_point lastFailure_;
    std::chrono::steady_clock::duration longestWrite_{};
};

}  // namespace engine
