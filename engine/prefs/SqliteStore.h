// The default preference store: one small table in a SQLite database file (WAL journal,
// synchronous=FULL), so a write that has returned survives a process kill or a power loss.
// Reads come from an in-memory copy loaded at open and updated after each successful write.
// The table: prefs(key TEXT PRIMARY KEY, type INTEGER: 0 int, 1 float, 2 text, value); a float
// NaN is kept as a NULL value. Main thread only. Other processes (the command-line tools) may
// open the same file while this one is closed; changes they make while it is open are not seen
// until it is opened again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    // Opens the database at `path`, creating it when missing. A damaged file (not a database,
    // failing its integrity check, or holding a preference table of another shape) is moved
    // aside to `<path>.corrupt-YYYYMMDD-HHMMSS[-N]` (UTC; its -wal/-shm files go along with the
    // same suffix), never overwriting an earlier one, and a fresh database takes its place.
    // When no database can be used (the directory cannot be written, the file is locked by
    // another process, the fresh database cannot be created), the result is a MemoryStore and
    // the values last only for this run; every such case logs an error. A caller that must
    // know which one it got (a tool that edits the file) checks with dynamic_cast<SqliteStore*>.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    // A write that fails is logged and leaves the value the database holds.
    void Set(const std::string& key, const PrefValue& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> All() const override;

    const std::string& Path() const { return path_; }

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    struct OpenAttempt;

    explicit SqliteStore(std::string path);
    static OpenAttempt TryOpen(const std::string& path);
    // Runs a prepared write whose parameters were bound with `bindCode`, then resets it; logs
    // and returns false when it fails.
    bool RunWrite(sqlite3_stmt* statement, int bindCode, const std::string& what);
    // After a failed write: takes the key's value (or every value) from the database again, so
    // the copy shows what the database holds.
    void ReloadKey(const std::string& key);
    void ReloadAll();

    std::string path_;
    Database db_;
    Statement setStatement_;
    Statement deleteStatement_;
    Statement deleteAllStatement_;
    Statement selectStatement_;
    Statement selectAllStatement_;
    std::map<std::string, PrefValue> values_;
};

}  // namespace engine
