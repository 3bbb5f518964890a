#include "game/data/SaveGameManager.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/SmallFile.h"
#include "game/core/Utility.h"
#include "game/data/ISaveData.h"
#include "game/data/LoadGameDictionary.h"

namespace VUzizuzezo {

namespace {

namespace fs = std::filesystem;

std::string_view AsText(const SaveGameManager::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What stands under the name itself (a link is not followed).
fs::file_type TypeAt(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

// Anything under the name counts, a FIFO or a dangling link included.
bool Exists(const std::string& path) { return TypeAt(path) != fs::file_type::not_found; }

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = "cannot move " + from + " to " + to + ": " + ec.message();
    return !ec;
}

// Whether a load would use the file: a regular file within the limit holding a container
// scrambled with this device's identifier.
bool Loads(const std::string& path) {
    const engine::SmallFile::ReadResult file = engine::SmallFile::Read(path, SaveGameManager::MAX_FILE_BYTES);
    if (!file.Ok()) return false;
    SaveGameManager::Bytes bytes(file.content.begin(), file.content.end());
    return SaveGameManager::SimpleEncrypt(bytes) && LoadGameDictionary::Parse(AsText(bytes)).has_value();
}

bool SetAside(const std::string& path, const std::string& why, std::string& error) {
    const std::string moved = engine::SmallFile::MoveAside(path, SaveGameManager::SET_ASIDE_MARK, error);
    if (moved.empty()) return false;
    engine::Log::Warning(path + " " + why + "; moved it to " + moved);
    return true;
}

// Frees the current file's name for the new save. A current file that loads becomes the backup
// (one rename, replacing the old backup at once, so that a good current file or a good backup
// exists at every moment). One that does not load is set aside, and the backup stays: it may be
// the only good copy left.
bool FreeCurrentName(const std::string& current, const std::string& backup, bool hasBackup, std::string& error) {
    if (!Exists(current)) return true;
    if (!Loads(current)) return SetAside(current, "does not load, so the backup is kept", error);
    if (!hasBackup) return true;
    if (Exists(backup) && TypeAt(backup) != fs::file_type::regular &&
        !SetAside(backup, "is not a file and stood in the backup's place", error)) {
        return false;
    }
    return Rename(current, backup, error);
}

// Removes a leftover temporary file, never anything else under that name.
void RemoveTemporary(const std::string& path) {
    std::error_code ignored;
    if (TypeAt(path) == fs::file_type::regular) fs::remove(path, ignored);
}

// One changed record is enough to write the group, because the file is rewritten with all of them.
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

// SaveRecords catches its own failures, so a problem with the mandatory file does not stop the
// optional one.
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
    const bool ok = engine::SmallFile::WriteDurably(temporary, AsText(data), error) &&
                    FreeCurrentName(current, backup, hasBackup, error) && Rename(temporary, current, error);
    if (!ok) {
        RemoveTemporary(temporary);
        engine::Log::Error("Saving " + fileName + " failed: " + error);
        return false;
    }
    if (!engine::SmallFile::SyncDirectory(directory, error)) {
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
    const engine::SmallFile::ReadResult file = engine::SmallFile::Read(*path, MAX_FILE_BYTES);
    if (!file.Ok()) {
        engine::Log::Error("Save file " + fileName + " cannot be read: " + file.error);
        return false;
    }
    data.assign(file.content.begin(), file.content.end());
    if (!SimpleEncrypt(data)) {
        data.clear();
        return false;
    }
    return true;
}

// XORs each byte with the device identifier, repeated over the whole length: with an 8-character
// identifier, byte 8 uses character 0 again. Applying it twice restores the data, so saving and
// loading share it, and a file reads back only under the identifier it was written with.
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

std::optional<LoadGameDictionary> SaveGameManager::ReadContainer(const std::string& fileName) {
    Bytes bytes;
    if (!LoadFromFile(fileName, bytes)) return std::nullopt;
    std::string error;
    std::optional<LoadGameDictionary> container = LoadGameDictionary::Parse(std::string(bytes.begin(), bytes.end()), error);
    if (!container) engine::Log::Warning("Save file " + fileName + " is unreadable (" + error + ")");
    return container;
}

void SaveGameManager::LoadRecords(const SaveGameDictionary& records, const std::string& fileName) {
    std::optional<LoadGameDictionary> container = ReadContainer(fileName);
    if (!container) {
        // A damaged current file must not hide the progress its backup still holds.
        container = ReadContainer(BACKUP_PREFIX + fileName);
        if (container) engine::Log::Warning("Save file " + fileName + " is restored from its backup");
    }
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
