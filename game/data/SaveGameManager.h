// Named save records kept in two scrambled files in the data directory, one for mandatory and
// one for optional records. Each file holds every registered record of its kind as a
// LoadGameDictionary, scrambled with the device identifier, so a file only reads back on the
// device that wrote it. A save writes a temporary file first and moves it into place, keeping
// the previous version as the backup "_" + name, so an interrupted save never leaves a torn
// file. A previous version that would not load is set aside instead, so it never takes the
// place of a good backup. Main thread only; file operations are synchronous.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/LoadGameDictionary.h"
#include "game/data/SaveGameDictionary.h"

namespace VUzizuzezo {

class ISaveData;

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr const char* MANDATORY_SAVE_NAME = "umjsqjzqoanppxombbnweitsgxw";
    static constexpr const char* OPTIONAL_SAVE_NAME = "jbbtlaqlejlejxqlbzmsfuosd";
    static constexpr const char* BACKUP_PREFIX = "_";
    // A save is written under this suffix, then renamed over the current file.
    static constexpr const char* TEMP_SUFFIX = ".tmp";
    // A current file that does not load is renamed to name + this + a UTC time stamp when a
    // save replaces it, rather than becoming the backup.
    static constexpr const char* SET_ASIDE_MARK = ".unreadable-";
    // A real save is about 80 bytes (the ads record); a few records more stay within a few
    // kilobytes. Anything larger is not a save of ours and is refused unread, so a damaged or
    // planted file can neither exhaust memory nor stall the start.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;

    // Stores `data` under `name`, replacing an earlier record of that name in its place. The
    // record is not owned and must stay alive while registered.
    void RegisterMandatoryData(const std::string& name, ISaveData& data);
    void RegisterOptionalData(const std::string& name, ISaveData& data);
    // Forgets every registration (the manager outlives engine runs, tests start clean).
    void UnregisterAll();

    // Writes each requested file when at least one of its records reports DataChanged; every
    // record of that file is then written and has DataChanged cleared. Errors are logged.
    void Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
    // Hands every registered record its stored text, or "" when the file, the record or a
    // readable container is missing. An exception thrown by a record's SetData is logged and
    // the other records still load.
    void Load(bool mandatory = true, bool optional = true);

    // Scrambles `data` and puts it in place as the file `fileName` of the save directory,
    // moving the previous file to the backup name first when `hasBackup`. A previous file that
    // would not load (anything LoadFromFile refuses, or bytes that are no container of this
    // device) is set aside under SET_ASIDE_MARK and the backup kept. On failure logs the error
    // and returns false; the previous content then survives as the current or the backup file.
    bool SaveToFile(const std::string& fileName, Bytes data, bool hasBackup = true);
    // Reads the file `fileName`, or its backup when it is missing, and unscrambles it into
    // `data`. False (with a logged error for anything but missing files) when nothing was read;
    // what is not a regular file or holds more than MAX_FILE_BYTES is refused without being
    // opened, so the call never blocks. `hasBackup` is unused.
    bool LoadFromFile(const std::string& fileName, Bytes& data, bool hasBackup = false);
    // XOR with the UTF-8 bytes of the device identifier; the same call scrambles and
    // unscrambles. False, with a logged error, when the identifier is empty.
    static bool SimpleEncrypt(Bytes& data);

    // Paths in the save directory; empty when the run keeps no files.
    static std::string CurrentPath(const std::string& fileName);
    static std::string BackupPath(const std::string& fileName);

private:
    friend class Singleton<SaveGameManager>;
    SaveGameManager() = default;

    void SaveRecords(const SaveGameDictionary& records, const std::string& fileName, bool hasBackup);
    void LoadRecords(const SaveGameDictionary& records, const std::string& fileName);
    // The records of one file (the current one, or its backup when it is missing); none when
    // nothing readable is there.
    std::optional<LoadGameDictionary> ReadContainer(const std::string& fileName);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
};

}  // namespace VUzizuzezo
