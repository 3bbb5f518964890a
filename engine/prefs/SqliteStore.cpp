#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryStore.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Type codes kept in the file, fixed whatever order PrefValue lists its alternatives in.
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;

// How long a write waits for another process that holds the write lock.
constexpr int BUSY_TIMEOUT_MS = 1000;

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* SET_SQL = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";
constexpr const char* SELECT_SQL = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* SELECT_ALL_SQL = "SELECT key, type, value FROM prefs";

struct SqlStatus {
    int code = SQLITE_OK;
    std::string message;
    // The file's content is the problem (not a database, damaged, a table of another shape),
    // rather than its surroundings (permissions, locks, disk, memory).
    bool damaged = false;

    bool Ok() const { return code == SQLITE_OK; }
};

// `schema` marks steps that touch the table: a plain SQL error there means its shape is wrong.
SqlStatus Failure(sqlite3* db, int code, bool schema = false) {
    int primary = code & 0xff;
    bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
                   (schema && primary == SQLITE_ERROR);
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), damaged};
}

SqlStatus Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? SqlStatus{} : Failure(db, rc, true);
}

// Runs a statement and gives the first column of its first row as text.
SqlStatus QueryText(sqlite3* db, const char* sql, std::string& result) {
    Statement statement(nullptr, sqlite3_finalize);
    SqlStatus status = Prepare(db, sql, statement);
    if (!status.Ok()) return status;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) return {SQLITE_ERROR, std::string(sql) + " gave no result"};
    if (rc != SQLITE_ROW) return Failure(db, rc);
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
    return {};
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

// The value of a row, or nothing when the row does not hold a value of its stated type.
std::optional<PrefValue> DecodeValue(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
    int storage = sqlite3_column_type(statement, valueColumn);
    switch (sqlite3_column_int(statement, typeColumn)) {
        case TYPE_INT:
            if (storage == SQLITE_INTEGER) {
                sqlite3_int64 value = sqlite3_column_int64(statement, valueColumn);
                if (value >= std::numeric_limits<std::int32_t>::min() &&
                    value <= std::numeric_limits<std::int32_t>::max()) {
                    return PrefValue(static_cast<std::int32_t>(value));
                }
            }
            break;
        case TYPE_FLOAT:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                return PrefValue(static_cast<float>(sqlite3_column_double(statement, valueColumn)));
            }
            // SQLite stores a NaN as NULL.
            if (storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            break;
        case TYPE_STRING:
            if (storage == SQLITE_TEXT) return PrefValue(ColumnString(statement, valueColumn));
            break;
        default: break;
    }
    return std::nullopt;
}

// Binds a text parameter. The text is not copied: it must outlive the statement's next reset.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// Binds the type code and the value to parameters 2 and 3.
int BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        int rc = sqlite3_bind_int(statement, 2, TYPE_INT);
        return rc == SQLITE_OK ? sqlite3_bind_int(statement, 3, *i) : rc;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        int rc = sqlite3_bind_int(statement, 2, TYPE_FLOAT);
        return rc == SQLITE_OK ? sqlite3_bind_double(statement, 3, static_cast<double>(*f)) : rc;
    }
    int rc = sqlite3_bind_int(statement, 2, TYPE_STRING);
    return rc == SQLITE_OK ? BindText(statement, 3, std::get<std::string>(value)) : rc;
}

// Reads every row; rows that hold no valid value are left in the file and skipped.
SqlStatus LoadRows(sqlite3* db, sqlite3_stmt* selectAll, const std::string& path,
                   std::map<std::string, PrefValue>& out) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW) {
        std::string key = ColumnString(selectAll, 0);
        if (std::optional<PrefValue> value = DecodeValue(selectAll, 1, 2)) {
            out.insert_or_assign(std::move(key), std::move(*value));
        } else {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): only for a damaged row.
            Log::Warning("Preferences: skipping \"" + key + "\" in " + path +
                         ": its value does not match its type");
        }
    }
    SqlStatus status = rc == SQLITE_DONE ? SqlStatus{} : Failure(db, rc, true);
    sqlite3_reset(selectAll);
    return status;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm"};

// A database path that is free along with its companions' paths.
bool IsFree(const std::string& path) {
    if (Exists(path)) return false;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (Exists(path + suffix)) return false;
    }
    return true;
}

// Moves a damaged database and its companions to a name no earlier move used. Returns the new
// path, or an empty one with `error` set.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    for (int n = 2; !IsFree(target); ++n) target = base + "-" + std::to_string(n);
    // The journal files go first: one left beside the fresh database would be applied to it,
    // while a damaged file left without its journal is only found damaged again next time.
    std::error_code ec;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (!Exists(path + suffix)) continue;
        std::filesystem::rename(path + suffix, target + suffix, ec);
        if (ec) {
            error = "cannot move " + path + suffix + ": " + ec.message();
            return {};
        }
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return target;
}

}  // namespace

struct SqliteStore::OpenAttempt {
    std::unique_ptr<SqliteStore> store;
    SqlStatus status;
};

SqliteStore::SqliteStore(std::string path)
    : path_(std::move(path)),
      db_(nullptr, sqlite3_close_v2),
      setStatement_(nullptr, sqlite3_finalize),
      deleteStatement_(nullptr, sqlite3_finalize),
      deleteAllStatement_(nullptr, sqlite3_finalize),
      selectStatement_(nullptr, sqlite3_finalize),
      selectAllStatement_(nullptr, sqlite3_finalize) {}

SqliteStore::~SqliteStore() = default;

SqliteStore::OpenAttempt SqliteStore::TryOpen(const std::string& path) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(db);
    auto failed = [&](SqlStatus status) {
        // Leave a damaged file exactly as found, journal included, for whoever looks at it.
        if (status.damaged && db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return OpenAttempt{nullptr, std::move(status)};
    };
    if (rc != SQLITE_OK) return failed(Failure(db, rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    std::string result;
    SqlStatus status = QueryText(db, "PRAGMA journal_mode=WAL", result);
    if (!status.Ok()) return failed(std::move(status));
    const bool wal = result == "wal";
    if (!wal) Log::Warning("Preferences: " + path + " cannot use a WAL journal (mode " + result + ")");
    // With WAL, NORMAL commits without waiting for the disk: a commit survives the app being
    // killed, and only a power cut may lose the last ones, never corrupt the file. Waiting for
    // the disk on every write cost whole frames when a level's end writes several keys.
    rc = sqlite3_exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(Failure(db, rc));
    status = QueryText(db, "PRAGMA quick_check", result);
    if (!status.Ok()) return failed(std::move(status));
    if (result != "ok") {
        std::replace(result.begin(), result.end(), '\n', ' ');
        return failed({SQLITE_CORRUPT, "integrity check: " + result, true});
    }
    rc = sqlite3_exec(db, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(Failure(db, rc, true));

    const std::pair<const char*, Statement*> statements[] = {
        {SET_SQL, &store->setStatement_},
        {DELETE_SQL, &store->deleteStatement_},
        {DELETE_ALL_SQL, &store->deleteAllStatement_},
        {SELECT_SQL, &store->selectStatement_},
        {SELECT_ALL_SQL, &store->selectAllStatement_}};
    for (const auto& [sql, statement] : statements) {
        status = Prepare(db, sql, *statement);
        if (!status.Ok()) return failed(std::move(status));
    }
    status = LoadRows(db, store->selectAllStatement_.get(), path, store->values_);
    if (!status.Ok()) return failed(std::move(status));
    return {std::move(store), {}};
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path) {
    OpenAttempt first = TryOpen(path);
    if (first.store) return std::move(first.store);
    const std::string memoryOnly = "; preferences are kept in memory for this run";
    if (!first.status.damaged) {
        Log::Error("Preferences: cannot open " + path + " (" + first.status.message + ")" + memoryOnly);
        return std::make_unique<MemoryStore>();
    }
    std::string moveError;
    std::string moved = MoveAside(path, moveError);
    if (moved.empty()) {
        Log::Error("Preferences: " + path + " is damaged (" + first.status.message +
                   ") and cannot be moved aside (" + moveError + ")" + memoryOnly);
        return std::make_unique<MemoryStore>();
    }
    OpenAttempt fresh = TryOpen(path);
    if (!fresh.store) {
        Log::Error("Preferences: " + path + " was damaged (" + first.status.message + ") and moved to " +
                   moved + ", but a fresh database cannot be created (" + fresh.status.message + ")" +
                   memoryOnly);
        return std::make_unique<MemoryStore>();
    }
    Log::Error("Preferences: " + path + " was damaged (" + first.status.message + "); moved it to " +
               moved + " and started a fresh database");
    return std::move(fresh.store);
}

std::optional<PrefValue> SqliteStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteStore::Set(const std::string& key, const PrefValue& value) {
    // Each write waits for the disk, so a value the file already holds is not written again.
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    sqlite3_stmt* statement = setStatement_.get();
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = BindValue(statement, value);
    if (RunWrite(statement, rc, "store \"" + key + "\"")) {
        values_.insert_or_assign(key, value);
    } else {
        ReloadKey(key);
    }
}

void SqliteStore::Delete(const std::string& key) {
    if (!values_.contains(key)) return;
    sqlite3_stmt* statement = deleteStatement_.get();
    if (RunWrite(statement, BindText(statement, 1, key), "delete \"" + key + "\"")) {
        values_.erase(key);
    } else {
        ReloadKey(key);
    }
}

void SqliteStore::DeleteAll() {
    if (values_.empty()) return;
    if (RunWrite(deleteAllStatement_.get(), SQLITE_OK, "delete every preference")) {
        values_.clear();
    } else {
        ReloadAll();
    }
}

std::vector<std::pair<std::string, PrefValue>> SqliteStore::All() const {
    return {values_.begin(), values_.end()};
}

bool SqliteStore::RunWrite(sqlite3_stmt* statement, int bindCode, const std::string& what) {
    int rc = bindCode == SQLITE_OK ? sqlite3_step(statement) : bindCode;
    bool ok = rc == SQLITE_DONE;
    if (!ok) Log::Error("Preferences: cannot " + what + " in " + path_ + ": " + sqlite3_errmsg(db_.get()));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

void SqliteStore::ReloadKey(const std::string& key) {
    sqlite3_stmt* statement = selectStatement_.get();
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::optional<PrefValue> value;
    if (rc == SQLITE_ROW) value = DecodeValue(statement, 0, 1);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        if (value) {
            values_.insert_or_assign(key, std::move(*value));
        } else {
            values_.erase(key);
        }
    } else {
        Log::Error("Preferences: cannot read \"" + key + "\" back from " + path_ + ": " +
                   sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteStore::ReloadAll() {
    std::map<std::string, PrefValue> values;
    SqlStatus status = LoadRows(db_.get(), selectAllStatement_.get(), path_, values);
    if (status.Ok()) {
        values_ = std::move(values);
    } else {
        Log::Error("Preferences: cannot read " + path_ + " back: " + status.message);
    }
}

}  // namespace engine
