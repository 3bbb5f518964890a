#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryStore.h"

namespace engine {
namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using Clock = std::chrono::steady_clock;

// Type codes kept in the file, fixed whatever order PrefValue lists its alternatives in.
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;

// How long another process's lock is waited for: at open, before the first frame; by a write,
// which runs inside a frame; by a flush, when the app leaves the foreground; at close, the
// last chance to keep what is unwritten.
constexpr int OPEN_BUSY_TIMEOUT_MS = 1000;
constexpr int WRITE_BUSY_TIMEOUT_MS = 10;
constexpr int FLUSH_BUSY_TIMEOUT_MS = 500;
constexpr int CLOSE_BUSY_TIMEOUT_MS = 2000;

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* HAS_TABLE_SQL = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* SET_SQL = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";
constexpr const char* SELECT_ALL_SQL = "SELECT key, type, value FROM prefs";
constexpr const char* BEGIN_SQL = "BEGIN IMMEDIATE";
constexpr const char* COMMIT_SQL = "COMMIT";
constexpr const char* ROLLBACK_SQL = "ROLLBACK";

constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm"};

}  // namespace

struct SqliteStatus {
    int code = SQLITE_OK;
    std::string message;
    // The file's content is the problem (not a database, damaged, a table of another shape),
    // rather than its surroundings (permissions, locks, disk, memory).
    bool damaged = false;
    // The operating system's error behind the failure, 0 when none.
    int systemError = 0;

    bool Ok() const { return code == SQLITE_OK; }
};

namespace {

using Status = SqliteStatus;

// `schema` marks steps that touch the table: a plain SQL error there means its shape is wrong.
Status Failure(sqlite3* db, int code, bool schema = false) {
    int primary = code & 0xff;
    bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || (schema && primary == SQLITE_ERROR);
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), damaged, db ? sqlite3_system_errno(db) : 0};
}

StoreProblem ProblemOf(const Status& status) {
    const int primary = status.code & 0xff;
    // The system's error says more than an input/output failure does.
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) {
        switch (status.systemError) {
            case ENOSPC: return StoreProblem::Full;
            case EROFS:
            case EACCES:
            case EPERM: return StoreProblem::ReadOnly;
            default: break;
        }
    }
    switch (primary) {
        case SQLITE_FULL: return StoreProblem::Full;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreProblem::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return StoreProblem::ReadOnly;
        default: return StoreProblem::Failed;
    }
}

Status Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? Status{} : Failure(db, rc, true);
}

// Runs a statement and gives the first column of its first row as text.
Status QueryText(sqlite3* db, const char* sql, std::string& result) {
    Statement statement(nullptr, sqlite3_finalize);
    Status status = Prepare(db, sql, statement);
    if (!status.Ok()) return status;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) return {SQLITE_ERROR, std::string(sql) + " gave no result"};
    if (rc != SQLITE_ROW) return Failure(db, rc);
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
    return {};
}

Status CheckIntegrity(sqlite3* db) {
    std::string result;
    Status status = QueryText(db, "PRAGMA quick_check", result);
    if (!status.Ok() || result == "ok") return status;
    std::replace(result.begin(), result.end(), '\n', ' ');
    return {SQLITE_CORRUPT, "integrity check: " + result, true};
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
Status LoadRows(sqlite3* db, sqlite3_stmt* selectAll, const std::string& path, std::map<std::string, PrefValue>& out) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW) {
        std::string key = ColumnString(selectAll, 0);
        if (std::optional<PrefValue> value = DecodeValue(selectAll, 1, 2)) {
            out.insert_or_assign(std::move(key), std::move(*value));
        } else {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): only for a damaged row.
            Log::Warning("Preferences: skipping \"" + key + "\" in " + path + ": its value does not match its type");
        }
    }
    Status status = rc == SQLITE_DONE ? Status{} : Failure(db, rc, true);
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

// A file name as an SQLite URI; the characters a URI gives a meaning are escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* HEX = "0123456789ABCDEF";
            auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += HEX[byte >> 4];
            uri += HEX[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

struct Reading {
    std::map<std::string, PrefValue> values;
    Status status;
};

// How a database is read without writing it.
enum class ReadMode {
    // The file as all there is: no lock taken, no journal index made beside it.
    Immutable,
    // Over a read-only connection that shares the file's locks and sees its journal.
    Shared,
    // A private copy, which may be written: a journal left by a crash is applied to it.
    Private,
};

Reading ReadDatabase(const std::string& path, ReadMode mode) {
    Reading reading;
    sqlite3* raw = nullptr;
    const bool immutable = mode == ReadMode::Immutable;
    const std::string name = immutable ? FileUri(path) + "?immutable=1" : path;
    const int flags =
        mode == ReadMode::Private ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) {
        reading.status = Failure(raw, rc);
        return reading;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, WRITE_BUSY_TIMEOUT_MS);
    reading.status = CheckIntegrity(raw);
    std::string tables;
    if (reading.status.Ok()) reading.status = QueryText(raw, HAS_TABLE_SQL, tables);
    // A database nothing was ever stored in.
    if (!reading.status.Ok() || tables == "0") return reading;
    Statement selectAll(nullptr, sqlite3_finalize);
    reading.status = Prepare(raw, SELECT_ALL_SQL, selectAll);
    if (reading.status.Ok()) reading.status = LoadRows(raw, selectAll.get(), path, reading.values);
    return reading;
}

constexpr const char* JOURNAL_SUFFIXES[] = {"-wal", "-journal"};

// Reads a copy of the database and its journal, made in a fresh temporary directory and
// removed after, for a file another process holds so that even reading it is refused.
Reading ReadCopy(const std::string& path) {
    Reading reading;
    std::error_code ec;
    std::string directory = (std::filesystem::temp_directory_path(ec) / "brimvale-prefs-XXXXXX").string();
    if (ec || !mkdtemp(directory.data())) {
        reading.status = {SQLITE_CANTOPEN, "cannot make a directory for a copy"};
        return reading;
    }
    const std::string copy = directory + "/prefs.sqlite3";
    std::filesystem::copy_file(path, copy, ec);
    for (const char* suffix : JOURNAL_SUFFIXES) {
        if (!ec && Exists(path + suffix)) std::filesystem::copy_file(path + suffix, copy + suffix, ec);
    }
    if (ec) {
        reading.status = {SQLITE_CANTOPEN, "cannot copy it: " + ec.message()};
    } else {
        reading = ReadDatabase(copy, ReadMode::Private);
    }
    std::filesystem::remove_all(directory, ec);
    return reading;
}

// Reads the stored values without writing anything where the database lies.
Reading ReadWithoutWriting(const std::string& path) {
    bool journal = false;
    for (const char* suffix : JOURNAL_SUFFIXES) journal = journal || Exists(path + suffix);
    // Without a journal the file holds every committed value.
    if (!journal) return ReadDatabase(path, ReadMode::Immutable);
    Reading direct = ReadDatabase(path, ReadMode::Shared);
    if (direct.status.Ok() || direct.status.damaged) return direct;
    Reading copy = ReadCopy(path);
    return copy.status.Ok() || copy.status.damaged ? copy : direct;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, const Options& options)
    : path_(std::move(path)),
      options_(options),
      db_(nullptr, sqlite3_close_v2),
      setStatement_(nullptr, sqlite3_finalize),
      deleteStatement_(nullptr, sqlite3_finalize),
      deleteAllStatement_(nullptr, sqlite3_finalize),
      selectAllStatement_(nullptr, sqlite3_finalize),
      beginStatement_(nullptr, sqlite3_finalize),
      commitStatement_(nullptr, sqlite3_finalize),
      rollbackStatement_(nullptr, sqlite3_finalize) {}

SqliteStore::~SqliteStore() {
    if (!HasUnwritten()) return;
    if (options_.access == Access::ReadWrite && WriteUnwritten(CLOSE_BUSY_TIMEOUT_MS)) return;
    std::string keys;
    if (deleteAllUnwritten_) keys = "(every key deleted)";
    for (const std::string& key : unwritten_) keys += (keys.empty() ? "" : ", ") + key;
    Log::Error("Preferences: changes to " + keys + " never reached " + path_ + " (" + health_.message +
               ") and are lost");
}

SqliteStore::Status SqliteStore::Connect(int busyTimeoutMs) {
    Disconnect();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    auto failed = [&](Status status) {
        // Leave a damaged file exactly as found, journal included, for whoever looks at it.
        if (status.damaged && db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Disconnect();
        return status;
    };
    if (rc != SQLITE_OK) return failed(Failure(db, rc));
    // A file the system will not let this process write opens for reading only.
    if (sqlite3_db_readonly(db, "main") == 1) return failed({SQLITE_READONLY, "the file is read-only", false, EACCES});
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);

    std::string result;
    Status status = QueryText(db, "PRAGMA journal_mode=WAL", result);
    if (!status.Ok()) return failed(std::move(status));
    const bool wal = result == "wal";
    if (!wal) Log::Warning("Preferences: " + path_ + " cannot use a WAL journal (mode " + result + ")");
    // With WAL, NORMAL commits without waiting for the disk: a commit survives the app being
    // killed, and only a power cut may lose the last ones, never corrupt the file. Waiting for
    // the disk on every write cost whole frames when a level's end writes several keys.
    rc = sqlite3_exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(Failure(db, rc));
    status = CheckIntegrity(db);
    if (!status.Ok()) return failed(std::move(status));
    rc = sqlite3_exec(db, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(Failure(db, rc, true));

    const std::pair<const char*, Statement*> statements[] = {{SET_SQL, &setStatement_},
                                                             {DELETE_SQL, &deleteStatement_},
                                                             {DELETE_ALL_SQL, &deleteAllStatement_},
                                                             {SELECT_ALL_SQL, &selectAllStatement_},
                                                             {BEGIN_SQL, &beginStatement_},
                                                             {COMMIT_SQL, &commitStatement_},
                                                             {ROLLBACK_SQL, &rollbackStatement_}};
    for (const auto& [sql, statement] : statements) {
        status = Prepare(db, sql, *statement);
        if (!status.Ok()) return failed(std::move(status));
    }
    sqlite3_busy_timeout(db, WRITE_BUSY_TIMEOUT_MS);
    return {};
}

void SqliteStore::Disconnect() {
    for (Statement* statement : {&setStatement_, &deleteStatement_, &deleteAllStatement_, &selectAllStatement_,
                                 &beginStatement_, &commitStatement_, &rollbackStatement_}) {
        statement->reset();
    }
    db_.reset();
}

SqliteStore::Status SqliteStore::Load() {
    Status status = LoadRows(db_.get(), selectAllStatement_.get(), path_, values_);
    if (status.Ok()) return status;
    if (status.damaged) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();
    return status;
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path, const Options& options) {
    if (options.access == Access::ReadOnly) return OpenForReading(path, options);
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, options));
    Status status = store->Connect(OPEN_BUSY_TIMEOUT_MS);
    if (status.Ok()) status = store->Load();
    if (status.Ok()) return store;
    if (status.damaged) return ReplaceDamaged(path, options, status);
    return OpenWithoutWriting(path, options, status);
}

std::unique_ptr<KeyValueStore> SqliteStore::ReplaceDamaged(const std::string& path, const Options& options,
                                                           const Status& damage) {
    const std::string memoryOnly = "; preferences are kept in memory for this run";
    std::string moveError;
    std::string moved = MoveAside(path, moveError);
    if (moved.empty()) {
        std::string message =
            path + " is damaged (" + damage.message + ") and cannot be moved aside (" + moveError + ")";
        Log::Error("Preferences: " + message + memoryOnly);
        return std::make_unique<MemoryStore>(StoreHealth{StoreProblem::Unavailable, message});
    }
    std::unique_ptr<SqliteStore> fresh(new SqliteStore(path, options));
    Status status = fresh->Connect(OPEN_BUSY_TIMEOUT_MS);
    if (status.Ok()) status = fresh->Load();
    if (!status.Ok()) {
        std::string message = path + " was damaged (" + damage.message + ") and moved to " + moved +
                              ", but a fresh database cannot be created (" + status.message + ")";
        Log::Error("Preferences: " + message + memoryOnly);
        return std::make_unique<MemoryStore>(StoreHealth{StoreProblem::Unavailable, message});
    }
    Log::Error("Preferences: " + path + " was damaged (" + damage.message + "); moved it to " + moved +
               " and started a fresh database");
    return fresh;
}

std::unique_ptr<KeyValueStore> SqliteStore::OpenWithoutWriting(const std::string& path, const Options& options,
                                                               const Status& whyNot) {
    Reading reading = Exists(path) ? ReadWithoutWriting(path) : Reading{{}, whyNot};
    if (!reading.status.Ok()) {
        std::string message = "cannot open " + path + " (" + whyNot.message + ")";
        if (reading.status.message != whyNot.message) message += " nor read it (" + reading.status.message + ")";
        Log::Error("Preferences: " + message + "; preferences are kept in memory for this run");
        return std::make_unique<MemoryStore>(StoreHealth{StoreProblem::Unavailable, message});
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, options));
    store->values_ = std::move(reading.values);
    store->health_ = {ProblemOf(whyNot), whyNot.message};
    store->lastFailure_ = Clock::now();
    Log::Error("Preferences: cannot open " + path + " for writing (" + whyNot.message +
               "); read its values, and changes are kept in memory until it can be written");
    return store;
}

std::unique_ptr<KeyValueStore> SqliteStore::OpenForReading(const std::string& path, const Options& options) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, options));
    if (!Exists(path)) return store;
    Reading reading = ReadWithoutWriting(path);
    if (!reading.status.Ok()) {
        std::string message = path + (reading.status.damaged ? " is damaged (" : " cannot be read (") +
                              reading.status.message + "); left as it is";
        Log::Error("Preferences: " + message);
        return std::make_unique<MemoryStore>(StoreHealth{StoreProblem::Unavailable, message});
    }
    store->values_ = std::move(reading.values);
    return store;
}

std::optional<PrefValue> SqliteStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteStore::Set(const std::string& key, const PrefValue& value) {
    // A value already held is not written again.
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(key, value);
    unwritten_.insert(key);
    WriteSoon();
}

void SqliteStore::Delete(const std::string& key) {
    if (values_.erase(key) == 0) return;
    unwritten_.insert(key);
    WriteSoon();
}

void SqliteStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    unwritten_.clear();
    deleteAllUnwritten_ = true;
    WriteSoon();
}

std::vector<std::pair<std::string, PrefValue>> SqliteStore::All() const {
    return {values_.begin(), values_.end()};
}

bool SqliteStore::Flush() { return WriteUnwritten(FLUSH_BUSY_TIMEOUT_MS); }

bool SqliteStore::RetryWrites() { return WriteUnwrittenInFrame(); }

std::chrono::microseconds SqliteStore::LongestWrite() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(longestWrite_);
}

void SqliteStore::WriteSoon() {
    // A file that just refused is left alone for a while: each try may wait for a lock.
    if (!health_.Ok() && Clock::now() - lastFailure_ < options_.retryInterval) return;
    WriteUnwrittenInFrame();
}

bool SqliteStore::WriteUnwrittenInFrame() {
    const Clock::time_point start = Clock::now();
    const bool written = WriteUnwritten(WRITE_BUSY_TIMEOUT_MS);
    longestWrite_ = std::max(longestWrite_, Clock::now() - start);
    return written;
}

bool SqliteStore::WriteUnwritten(int busyTimeoutMs) {
    if (health_.Ok() && !HasUnwritten()) return true;
    Status status = RunTransaction(busyTimeoutMs);
    if (!status.Ok()) {
        NoteFailure(status);
        return false;
    }
    unwritten_.clear();
    deleteAllUnwritten_ = false;
    NoteSuccess();
    return true;
}

SqliteStore::Status SqliteStore::RunTransaction(int busyTimeoutMs) {
    if (options_.access == Access::ReadOnly) return {SQLITE_READONLY, "opened for reading only"};
    if (!db_) {
        Status status = Connect(busyTimeoutMs);
        if (!status.Ok()) return status;
    }
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    Status status = RunStatement(beginStatement_.get(), SQLITE_OK);
    if (status.Ok() && deleteAllUnwritten_) status = RunStatement(deleteAllStatement_.get(), SQLITE_OK);
    for (auto it = unwritten_.begin(); status.Ok() && it != unwritten_.end(); ++it) {
        const std::string& key = *it;
        auto value = values_.find(key);
        sqlite3_stmt* statement = value != values_.end() ? setStatement_.get() : deleteStatement_.get();
        int rc = BindText(statement, 1, key);
        if (rc == SQLITE_OK && value != values_.end()) rc = BindValue(statement, value->second);
        status = RunStatement(statement, rc);
    }
    if (status.Ok()) status = RunStatement(commitStatement_.get(), SQLITE_OK);
    if (!status.Ok() && !sqlite3_get_autocommit(db_.get())) RunStatement(rollbackStatement_.get(), SQLITE_OK);
    sqlite3_busy_timeout(db_.get(), WRITE_BUSY_TIMEOUT_MS);
    return status;
}

SqliteStore::Status SqliteStore::RunStatement(sqlite3_stmt* statement, int bindCode) {
    int rc = bindCode == SQLITE_OK ? sqlite3_step(statement) : bindCode;
    Status status = rc == SQLITE_DONE ? Status{} : Failure(db_.get(), rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return status;
}

void SqliteStore::NoteFailure(const Status& status) {
    lastFailure_ = Clock::now();
    StoreProblem problem = ProblemOf(status);
    // Logged when it starts or changes, not at every write it refuses.
    if (problem != health_.problem) {
        Log::Error("Preferences: cannot write to " + path_ + " (" + status.message +
                   "); changes are kept in memory and written once it takes writes again");
    }
    health_ = {problem, status.message};
}

void SqliteStore::NoteSuccess() {
    if (health_.Ok()) return;
    Log::Warning("Preferences: " + path_ + " takes writes again; the changes kept in memory are written");
    health_ = {};
}

}  // namespace engine
