#include "game/data/SaveGameManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/Utility.h"
#include "game/data/ISaveData.h"
#include "game/data/LoadGameDictionary.h"

namespace VUzizuzezo {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, so a failing close is seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// Writes all bytes and flushes them to the device before returning.
bool WriteDurably(const std::string& path, const SaveGameManager::Bytes& data, std::string& error) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file.Valid()) {
        error = "cannot create " + path + ": " + ErrnoText();
        return false;
    }
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t result = ::write(file.Get(), data.data() + written, data.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            error = "cannot write " + path + ": " + ErrnoText();
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(file.Get()) != 0) {
        error = "cannot flush " + path + ": " + ErrnoText();
        return false;
    }
    if (!file.Close()) {
        error = "cannot close " + path + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Makes the renames in `directory` durable.
bool SyncDirectory(const std::string& directory, std::string& error) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
        error = "cannot flush the directory " + directory + ": " + ErrnoText();
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, SaveGameManager::Bytes& data, std::string& error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.Valid() || ::fstat(file.Get(), &info) != 0) {
        error = "cannot open " + path + ": " + ErrnoText();
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + " is not a file";
        return false;
    }
    data.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t result = ::read(file.Get(), data.data() + done, data.size() - done);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            error = "cannot read " + path + ": " + ErrnoText();
            return false;
        }
        if (result == 0) break;
        done += static_cast<std::size_t>(result);
    }
    data.resize(done);
    return true;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// The previous version becomes the backup. Without a current file the old backup is kept, so
// a failure later in the save cannot leave neither.
bool MoveCurrentToBackup(const std::string& current, const std::string& backup, std::string& error) {
    if (!Exists(current)) return true;
    std::error_code ec;
    fs::remove(backup, ec);
    if (ec) {
        error = "cannot delete " + backup + ": " + ec.message();
        return false;
    }
    fs::rename(current, backup, ec);
    if (ec) {
        error = "cannot move " + current + " to " + backup + ": " + ec.message();
        return false;
    }
    return true;
}

// Removes a leftover temporary file, never anything else under that name.
void RemoveTemporary(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(path, ec))) fs::remove(path, ec);
}

bool AnyChanged(const std::vector<SaveGameDictionary::Entry>& records) {
    for (const auto& entry : records) {
        if (entry.second->DataChanged()) return true;
    }
    return false;
}

}  // namespace

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData& data) { mMandatory.Set(name, data); }

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData& data) { mOptional.Set(name, data); }

void SaveGameManager::UnregisterAll() {
    mMandatory.Clear();
    mOptional.Clear();
}

std::string SaveGameManager::CurrentPath(const std::string& fileName) {
    const std::string& directory = Utility::GetSavePath();
    return directory.empty() ? std::string() : directory + fileName;
}

std::string SaveGameManager::BackupPath(const std::string& fileName) {
    const std::string& directory = Utility::GetSavePath();
    return directory.empty() ? std::string() : directory + BACKUP_PREFIX + fileName;
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveRecords(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) SaveRecords(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::SaveRecords(const SaveGameDictionary& records, const std::string& fileName, bool hasBackup) {
    try {
        // A copy: a record may register others while it is serialised.
        const std::vector<SaveGameDictionary::Entry> entries(records.begin(), records.end());
        if (!AnyChanged(entries)) return;
        LoadGameDictionary container;
        for (const auto& [name, record] : entries) {
            container.Set(name, record->GetData().dump());
            record->SetDataChanged(false);
        }
        if (container.Empty()) return;
        const std::string json = container.ToJson();
        SaveToFile(fileName, Bytes(json.begin(), json.end()), hasBackup);
    } catch (const std::exception& e) {
        engine::Log::Error("Saving " + fileName + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("Saving " + fileName + " failed");
    }
}

bool SaveGameManager::SaveToFile(const std::string& fileName, Bytes data, bool hasBackup) {
    const std::string& directory = Utility::GetSavePath();
    if (directory.empty()) {
        engine::Log::Error("Cannot save " + fileName + ": this run has no data directory");
        return false;
    }
    if (!SimpleEncrypt(data)) return false;
    const std::string current = directory + fileName;
    const std::string backup = directory + BACKUP_PREFIX + fileName;
    const std::string temporary = current + TEMP_SUFFIX;
    std::string error;
    bool ok = WriteDurably(temporary, data, error);
    ok = ok && (!hasBackup || MoveCurrentToBackup(current, backup, error));
    if (ok) {
        std::error_code ec;
        fs::rename(temporary, current, ec);
        if (ec) error = "cannot move " + temporary + " to " + current + ": " + ec.message();
        ok = !ec;
    }
    if (!ok) {
        RemoveTemporary(temporary);
        engine::Log::Error("Saving " + fileName + " failed: " + error);
        return false;
    }
    if (!SyncDirectory(directory, error)) {
        engine::Log::Error("Saving " + fileName + " may not last: " + error);
        return false;
    }
    return true;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, Bytes& data, bool hasBackup) {
    (void)hasBackup;
    data.clear();
    const std::string& directory = Utility::GetSavePath();
    if (directory.empty()) {
        engine::Log::Error("Cannot load " + fileName + ": this run has no data directory");
        return false;
    }
    const std::string current = directory + fileName;
    const std::string backup = directory + BACKUP_PREFIX + fileName;
    std::optional<std::string> path;
    if (Exists(current)) {
        path = current;
    } else if (Exists(backup)) {
        path = backup;
    }
    if (!path) return false;
    std::string error;
    if (!ReadWholeFile(*path, data, error)) {
        data.clear();
        engine::Log::Error("Loading " + fileName + " failed: " + error);
        return false;
    }
    if (!SimpleEncrypt(data)) {
        data.clear();
        return false;
    }
    return true;
}

bool SaveGameManager::SimpleEncrypt(Bytes& data) {
    const std::string& key = Utility::GetUDID();
    if (key.empty()) {
        engine::Log::Error("Cannot scramble the save data: the device identifier is empty");
        return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return true;
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadRecords(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadRecords(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::LoadRecords(const SaveGameDictionary& records, const std::string& fileName) {
    Bytes bytes;
    const bool read = LoadFromFile(fileName, bytes) || LoadFromFile(BACKUP_PREFIX + fileName, bytes);
    const std::string json = read ? std::string(bytes.begin(), bytes.end()) : std::string("{}");
    std::string error;
    const std::optional<LoadGameDictionary> container = LoadGameDictionary::Parse(json, error);
    if (!container) engine::Log::Warning("Save file " + fileName + " is unreadable (" + error + "); its records start empty");
    // A copy: a record may register others while it restores.
    const std::vector<SaveGameDictionary::Entry> entries(records.begin(), records.end());
    for (const auto& [name, record] : entries) {
        const std::string* stored = container ? container->Find(name) : nullptr;
        // The last line of defence: a record that cannot take its data must not stop the game's
        // start, which would fail again on every start.
        try {
            record->SetData(stored ? *stored : std::string());
        } catch (const std::exception& e) {
            engine::Log::Error("Save record \"" + name + "\" of " + fileName + " failed to load: " + e.what());
        } catch (...) {
            engine::Log::Error("Save record \"" + name + "\" of " + fileName + " failed to load");
        }
    }
}

}  // namespace VUzizuzezo
