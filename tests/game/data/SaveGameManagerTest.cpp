// The scrambled save-data files: format, backups, device binding, change tracking, writes that
// fail part-way, and what else may stand in the files' places.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Utility.h"
#include "game/data/ISaveData.h"
#include "game/data/LoadGameDictionary.h"
#include "game/data/SaveGameManager.h"
#include "support/FifoWatch.h"

namespace {

namespace fs = std::filesystem;
using VUzizuzezo::LoadGameDictionary;
using VUzizuzezo::SaveGameManager;
using Bytes = SaveGameManager::Bytes;

// Held as std::string so that the tests can build the backup and temporary names by concatenation,
// as in "_" + MANDATORY.
const std::string MANDATORY = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string OPTIONAL = SaveGameManager::OPTIONAL_SAVE_NAME;
// The scrambling key of most tests, 13 characters long. It must not be empty, because Xor takes
// the position modulo its length.
const std::string DEVICE = "3f2a-device-A";

// A record that the tests control from both sides: Change prepares what Save will read, and
// `received` shows what Load handed over. The manager works on the registered object itself, so a
// change made after registration still reaches the file. Records are locals of the test bodies and
// are already gone when the fixture's destructor runs.
class FakeRecord final : public VUzizuzezo::ISaveData {
public:
    explicit FakeRecord(std::string name, nlohmann::ordered_json data = {}) : name_(std::move(name)), data_(std::move(data)) {}

    nlohmann::ordered_json GetData() override { return data_; }
    // Stores the text before it may throw, so a failing record still shows what it was given. The
    // text is not parsed into data_, so a Load has no effect on what a later Save writes for this
    // record.
    void SetData(const std::string& data) override {
        received.push_back(data);
        if (throwOnSet) throw std::runtime_error("bad record");
    }
    // Registers as mandatory only. Tests of the optional file call RegisterOptionalData on the
    // manager instead.
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(name_, *this); }
    bool DataChanged() const override { return changed_; }
    // Sets the flag alone, which lets a test separate "marked as changed" from "holds different
    // data". The manager calls it too, to clear the flag after a save.
    void SetDataChanged(bool changed) override { changed_ = changed; }

    // New data and flag together, the normal way to make the next Save write. ordered_json keeps
    // the fields in the order given, so the expected file texts can be compared literally.
    void Change(nlohmann::ordered_json data) {
        data_ = std::move(data);
        changed_ = true;
    }

    // One entry per SetData call. Comparing the whole vector therefore also proves that a load
    // delivered exactly once.
    std::vector<std::string> received;
    bool throwOnSet = false;

private:
    std::string name_;
    nlohmann::ordered_json data_;
    bool changed_ = false;
};

// The test's own version of the scrambling, kept apart from SaveGameManager so that the file
// format is checked against a second implementation. Applying it twice restores the input. With
// DEVICE as key, '{' (0x7B) against '3' (0x33) gives 0x48, and byte 13 meets '3' again because the
// key has 13 characters.
Bytes Xor(Bytes bytes, const std::string& key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

// A missing or unopenable file gives empty Bytes, not an error, so a comparison with expected
// content fails plainly. Use it on regular files only: opening a FIFO for reading would block
// until a writer comes.
Bytes ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives the plain text of a stored file, unscrambled by Xor and not by the manager. Pass the key
// when the file was written under another identifier.
std::string Decode(const fs::path& path, const std::string& key = DEVICE) {
    const Bytes plain = Xor(ReadRaw(path), key);
    return std::string(plain.begin(), plain.end());
}

// Writes the content as it stands, without scrambling. "torn" therefore unscrambles under DEVICE
// to text that starts with 'G' ('t' 0x74 against '3' 0x33 is 0x47), which cannot begin a JSON
// document.
void WriteRaw(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Gives each test its own directory, an engine over it and a list of the logged problems. The
// manager is one shared object that outlives a test, so both the start of an engine and the
// teardown empty its registrations.
class SaveGameManagerTest : public ::testing::Test {
protected:
    SaveGameManagerTest() {
        std::random_device seed;
        // The random number keeps test processes that run side by side out of each other's files,
        // which matters because many tests compare the complete directory listing.
        dir_ = fs::temp_directory_path() / ("brimvale-savedata-" + std::to_string(seed()));
        fs::create_directories(dir_);
        StartEngine(DEVICE);
        // Added after the first StartEngine, so messages from that start are not collected, while
        // those of a later restart within a test are. Every level other than Info counts as a
        // problem. The callback holds `this` and must be removed before the fixture goes.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Info) problems_.emplace_back(message);
        });
    }
    ~SaveGameManagerTest() override {
        // First, so that nothing logged during the rest of the teardown reaches problems_.
        engine::Log::RemoveListener(listener_);
        manager().UnregisterAll();
        engine_.reset();
        VUzizuzezo::Utility::ResetCache();
        std::error_code ignored;
        // The error_code form does not throw when the removal fails; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(dir_, ignored);
    }

    // A new run of the game on a device with this identifier, over the same directory.
    void StartEngine(const std::string& deviceId) {
        // Ends the old engine before the new one is built. The assignment below would otherwise
        // construct the second engine while the first still exists.
        engine_.reset();
        VUzizuzezo::Utility::ResetCache();
        // Drops the records of the previous run, as a real restart would. A test that goes on
        // after StartEngine must register its records again, or Load has nobody to deliver to.
        manager().UnregisterAll();
        engine::EngineConfig config;
        config.dataDirectory = dir_.string() + "/";
        config.deviceId = deviceId;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }

    static SaveGameManager& manager() { return SaveGameManager::I(); }
    // Two saves of `record`, {"n":1} then {"n":2}: the current file and a backup of the first.
    static void SaveTwice(FakeRecord& record) {
        record.Change({{"n", 1}});
        manager().Save();
        // The second change is needed: a save without a flagged record touches no file, so no
        // backup would appear.
        record.Change({{"n", 2}});
        manager().Save();
    }
    fs::path Current(const std::string& name = MANDATORY) const { return dir_ / name; }
    fs::path Backup(const std::string& name = MANDATORY) const { return dir_ / ("_" + name); }
    // Files whose names start with the current file's, then the set-aside mark.
    std::vector<fs::path> SetAside(const std::string& name = MANDATORY) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            // rfind with start position 0 tests only the beginning of the name, so it means
            // "starts with". Set-aside backups begin with "_" and are not counted for the current
            // file; ask for them with "_" + name.
            if (entry.path().filename().string().rfind(name + SaveGameManager::SET_ASIDE_MARK, 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    // The complete listing, so that comparing it with an expected set also exposes leftover
    // temporary files and unwanted backups.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> problems_;
    int listener_ = 0;
};

TEST_F(SaveGameManagerTest, FileIsTheScrambledContainerOfEveryRecord) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    ads.Change({{"count", 3}, {"zone", "home"}});
    manager().Save();

    EXPECT_FALSE(ads.DataChanged());
    EXPECT_EQ(Files(), (std::set<std::string>{MANDATORY})) << "no optional file, no backup, no leftovers";
    // Position i of "_keys" names the record whose data stands at position i of "_values". The
    // data is not nested JSON but a string holding JSON, which is why its quotes are escaped.
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"count\":3,\"zone\":\"home\"}"]})");
    const Bytes raw = ReadRaw(Current());
    EXPECT_EQ(std::string(raw.begin(), raw.end()).find("_keys"), std::string::npos) << "not stored plain";
}

TEST_F(SaveGameManagerTest, RecordsKeepRegistrationOrderAndReplacementKeepsThePlace) {
    FakeRecord a("a", {{"v", 1}});
    FakeRecord b("b", {{"v", 2}});
    FakeRecord newA("a", {{"v", 3}});
    manager().RegisterMandatoryData("a", a);
    manager().RegisterMandatoryData("b", b);
    // Registering a name again swaps the record but keeps its position: a, b, a gives the order a,
    // b, with the 3 of newA in the first place.
    manager().RegisterMandatoryData("a", newA);
    // Only b is flagged, yet the file must also contain the value of a. One flagged record is
    // enough to write the whole container.
    b.SetDataChanged(true);
    manager().Save();
    EXPECT_EQ(Decode(Current()), R"({"_keys":["a","b"],"_values":["{\"v\":3}","{\"v\":2}"]})")
        << "every record is written, not only the changed one";
}

TEST_F(SaveGameManagerTest, EachSaveKeepsExactlyOneBackupHoldingThePreviousSave) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    ads.Change({{"n", 1}});
    manager().Save();
    const Bytes first = ReadRaw(Current());
    ads.Change({{"n", 2}});
    manager().Save();
    // Compares raw bytes: the backup is the former current file itself, still scrambled with the
    // same key.
    EXPECT_EQ(ReadRaw(Backup()), first);
    EXPECT_EQ(Files(), (std::set<std::string>{MANDATORY, "_" + MANDATORY}));

    // A third save shows that the backup is replaced, not added to: n=1 disappears, n=2 becomes
    // the backup and n=3 the current file.
    ads.Change({{"n", 3}});
    manager().Save();
    EXPECT_EQ(Files(), (std::set<std::string>{MANDATORY, "_" + MANDATORY}));
    EXPECT_EQ(Decode(Backup()), R"({"_keys":["ads"],"_values":["{\"n\":2}"]})");
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":3}"]})");
}

TEST_F(SaveGameManagerTest, MissingCurrentFileLoadsFromTheBackup) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    SaveTwice(ads);
    fs::remove(Current());

    StartEngine(DEVICE);
    // A fresh record, since the restart has unregistered `ads`. The expected n=1 is the state of
    // the first save; the second went with the removed file.
    FakeRecord restored("ads");
    restored.RegisterSaveData();
    manager().Load();
    EXPECT_EQ(restored.received, (std::vector<std::string>{R"({"n":1})"}));
}

TEST_F(SaveGameManagerTest, MissingFilesGiveEveryRecordAnEmptyText) {
    FakeRecord ads("ads");
    FakeRecord extra("extra");
    ads.RegisterSaveData();
    manager().RegisterOptionalData("extra", extra);
    manager().Load();
    // An empty text is how a record learns that nothing is stored for it. It is delivered once,
    // not left out, so a record can rely on SetData being called for its file's load.
    EXPECT_EQ(ads.received, (std::vector<std::string>{""}));
    EXPECT_EQ(extra.received, (std::vector<std::string>{""}));
    EXPECT_TRUE(Files().empty()) << "loading writes nothing";
}

TEST_F(SaveGameManagerTest, ScramblingTwiceGivesTheBytesBack) {
    // Covers the byte extremes 0x00 and 0xff and is 17 bytes long, four more than the key, so the
    // last four bytes prove that the key starts over.
    const Bytes plain{'{', '}', 0x00, 0xff, 0x7f, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'};
    Bytes data = plain;
    // Works in place and takes its key from the running engine's device identifier, which is why
    // the result equals Xor with DEVICE.
    ASSERT_TRUE(SaveGameManager::SimpleEncrypt(data));
    EXPECT_EQ(data, Xor(plain, DEVICE)) << "each byte against the identifier, cycling";
    ASSERT_TRUE(SaveGameManager::SimpleEncrypt(data));
    EXPECT_EQ(data, plain);
}

TEST_F(SaveGameManagerTest, FileFromAnotherDeviceGivesEmptyRecords) {
    FakeRecord ads("ads", {{"n", 1}});
    FakeRecord other("other", {{"n", 2}});
    ads.RegisterSaveData();
    other.RegisterSaveData();
    ads.SetDataChanged(true);
    manager().Save();

    // Under the new key the first byte becomes '{' ^ '3' ^ '9', which is 'q', so the text is no
    // JSON. One save has made no backup either, so nothing remains to load from.
    StartEngine("9c41-device-B");
    ads.RegisterSaveData();
    other.RegisterSaveData();
    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{""}));
    EXPECT_EQ(other.received, (std::vector<std::string>{""}));
}

TEST_F(SaveGameManagerTest, RecordRegisteredLaterLoadsEmptyAndJoinsTheNextSave) {
    FakeRecord ads("ads", {{"n", 1}});
    ads.RegisterSaveData();
    ads.SetDataChanged(true);
    manager().Save();

    // Registered after the save, so the file has no entry for it. Load must treat that as "nothing
    // stored" for this record alone and still give `ads` its text.
    FakeRecord late("late", {{"m", 5}});
    late.RegisterSaveData();
    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{R"({"n":1})"}));
    EXPECT_EQ(late.received, (std::vector<std::string>{""}));

    // Its own data is still {"m":5}, because receiving the empty text does not alter data_.
    late.SetDataChanged(true);
    manager().Save();
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads","late"],"_values":["{\"n\":1}","{\"m\":5}"]})");
}

TEST_F(SaveGameManagerTest, SaveWithoutChangedRecordsTouchesNoFile) {
    FakeRecord ads("ads", {{"n", 1}});
    ads.RegisterSaveData();
    ads.SetDataChanged(true);
    manager().Save();
    const Bytes before = ReadRaw(Current());
    const auto modified = fs::last_write_time(Current());

    ads.Change({{"n", 2}});
    // The data now differs from the file but the flag is down. The flag alone decides whether a
    // save happens; contents are not compared.
    ads.SetDataChanged(false);
    manager().Save();
    EXPECT_EQ(Files(), (std::set<std::string>{MANDATORY})) << "no backup made";
    EXPECT_EQ(ReadRaw(Current()), before);
    EXPECT_EQ(fs::last_write_time(Current()), modified);
}

TEST_F(SaveGameManagerTest, OptionalRecordsGoToTheirOwnFile) {
    FakeRecord ads("ads", {{"n", 1}});
    FakeRecord extra("extra", {{"x", true}});
    ads.RegisterSaveData();
    manager().RegisterOptionalData("extra", extra);
    // `ads` stays unflagged, so the mandatory file must not appear: each of the two files is
    // written only for changes among its own records.
    extra.SetDataChanged(true);
    manager().Save();
    EXPECT_EQ(Files(), (std::set<std::string>{OPTIONAL}));
    EXPECT_EQ(Decode(Current(OPTIONAL)), R"({"_keys":["extra"],"_values":["{\"x\":true}"]})");

    // The arguments choose the mandatory and the optional file, in that order. Records of a file
    // that is not loaded get no call at all, not even one with an empty text.
    manager().Load(false, true);
    EXPECT_TRUE(ads.received.empty());
    EXPECT_EQ(extra.received, (std::vector<std::string>{R"({"x":true})"}));
}

TEST_F(SaveGameManagerTest, AnUnreadableCurrentFileGivesWayToItsBackup) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    SaveTwice(ads);
    WriteRaw(Current(), "torn");

    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{R"({"n":1})"})) << "the backup's progress";
    EXPECT_FALSE(problems_.empty()) << "the unreadable file is reported";
}

TEST_F(SaveGameManagerTest, EmptyDeviceIdentifierFailsWithAnError) {
    // The scrambling cycles through the identifier, so an empty one leaves no key. Save must then
    // write nothing, not even plain text, and Load must fall back to empty records.
    StartEngine("");
    FakeRecord ads("ads", {{"n", 1}});
    ads.RegisterSaveData();
    ads.SetDataChanged(true);
    manager().Save();
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(problems_.empty());
    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{""}));
}

// A record that cannot take its data must not stop the game's start, nor the other records.
TEST_F(SaveGameManagerTest, ARecordErrorIsLoggedAndTheOtherRecordsStillLoad) {
    FakeRecord a("a");
    FakeRecord b("b");
    a.RegisterSaveData();
    b.RegisterSaveData();
    // The throwing record is registered before the other one, so its error must not end the
    // delivery to the rest.
    a.throwOnSet = true;
    EXPECT_NO_THROW(manager().Load());
    EXPECT_EQ(b.received, (std::vector<std::string>{""}));
    // The log line must carry both the quoted record name and the exception's text, so that the
    // failing record can be found from the log.
    const bool named = std::any_of(problems_.begin(), problems_.end(), [](const std::string& line) {
        return line.find("\"a\"") != std::string::npos && line.find("bad record") != std::string::npos;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(problems_);
}

// A write that fails must leave the previous save loadable.
TEST_F(SaveGameManagerTest, FailedWriteKeepsThePreviousSave) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    ads.Change({{"n", 1}});
    manager().Save();
    // A directory under the temporary name makes it impossible to open that file for writing, a
    // failure that does not depend on the user's permissions.
    fs::create_directory(dir_ / (MANDATORY + SaveGameManager::TEMP_SUFFIX));

    ads.Change({{"n", 2}});
    EXPECT_NO_THROW(manager().Save());
    EXPECT_FALSE(problems_.empty()) << "the failure is logged";
    const std::string json = R"({"_keys":[],"_values":[]})";
    // SaveToFile reports the failure to its caller, whereas Save above only logs it and goes on.
    EXPECT_FALSE(manager().SaveToFile(MANDATORY, Bytes(json.begin(), json.end())));
    // The current file must not be moved to the backup's place before the new content is
    // completely written; otherwise this failure would leave no current file.
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":1}"]})") << "left in place";

    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{R"({"n":1})"}));
}

TEST_F(SaveGameManagerTest, LeftoverOfAnInterruptedSaveIsIgnoredAndReplaced) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    ads.Change({{"n", 1}});
    manager().Save();
    // Unlike the directory in the previous test, this leftover is a regular file and can be
    // overwritten. Load must not read it, and the next save must use up its name.
    WriteRaw(dir_ / (MANDATORY + SaveGameManager::TEMP_SUFFIX), "half a fi");

    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{R"({"n":1})"}));
    ads.Change({{"n", 2}});
    manager().Save();
    EXPECT_EQ(Files(), (std::set<std::string>{MANDATORY, "_" + MANDATORY}));
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":2}"]})");
}

TEST_F(SaveGameManagerTest, RunWithoutDataDirectoryKeepsNoFiles) {
    engine_.reset();
    VUzizuzezo::Utility::ResetCache();
    // A default configuration, without the directory and identifier that StartEngine sets. Saving
    // has to be refused here.
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{});
    FakeRecord ads("ads", {{"n", 1}});
    ads.RegisterSaveData();
    ads.SetDataChanged(true);
    const std::string json = "{}";
    EXPECT_FALSE(manager().SaveToFile(MANDATORY, Bytes(json.begin(), json.end())));
    manager().Save();
    manager().Load();
    EXPECT_EQ(ads.received, (std::vector<std::string>{""}));
    EXPECT_FALSE(problems_.empty());
    // An empty directory joined to the name with a slash would point at the root, so the absence
    // of that file is checked too.
    EXPECT_FALSE(fs::exists("/" + MANDATORY)) << "never the file-system root";
}

// Something in the current file's place that a load cannot use. The current file then counts as
// unreadable: the load goes on at once with the backup, and the next save sets the thing aside
// instead of making it the backup.
struct Obstacle {
    // Also becomes the last part of the test's name, so it must be unique among the obstacles and
    // consist of letters, digits or underscores.
    const char* name;
    // Called with the path of an existing, readable current file; afterwards the obstacle must
    // stand at that same path.
    std::function<void(const fs::path&)> place;
};

// GoogleTest finds this by argument type and uses it in failure messages, which would otherwise
// show the object's raw bytes.
void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

// Empties the file and then extends it without writing data. The new part reads as zero bytes and,
// on file systems that support holes, takes almost no disk space.
void PlaceSparseFile(const fs::path& path, std::uintmax_t size) {
    WriteRaw(path, "");
    fs::resize_file(path, size);
}

void PlaceFifo(const fs::path& path) {
    // mkfifo fails when the path already exists. Removing a path that does not exist is no error,
    // so the function also serves where no file was made before.
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

const Obstacle OBSTACLES[] = {
    {"TornFile", [](const fs::path& path) { WriteRaw(path, "torn"); }},
    {"FileFromAnotherDevice",
     [](const fs::path& path) {
         // Unscrambles and scrambles again under the second identifier: the content stays a valid
         // container, and only the key is wrong.
         const Bytes plain = Xor(ReadRaw(path), DEVICE);
         const Bytes other = Xor(plain, "9c41-device-B");
         WriteRaw(path, std::string(other.begin(), other.end()));
     }},
    {"FileJustOverTheLimit", [](const fs::path& path) { PlaceSparseFile(path, SaveGameManager::MAX_FILE_BYTES + 1); }},
    {"HugeSparseFile", [](const fs::path& path) { PlaceSparseFile(path, std::uintmax_t{64} << 30); }},
    {"Fifo", PlaceFifo},
    {"Directory",
     [](const fs::path& path) {
         fs::remove(path);
         fs::create_directory(path);
         // With something inside, the directory cannot be deleted by a plain remove or replaced by
         // renaming a file over it; it has to be moved away whole.
         WriteRaw(path / "inside", "x");
     }},
};

class SaveGameObstacleTest : public SaveGameManagerTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SaveGameObstacleTest, LoadGoesOnAtOnceAndTheNextSaveKeepsTheGoodBackup) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    SaveTwice(ads);
    const Bytes goodBackup = ReadRaw(Backup());
    GetParam().place(Current());
    // Looks at the directory entry without opening it, so it is usable on the FIFO. The kind is
    // compared later to prove that the very same thing was set aside.
    const fs::file_type kind = fs::symlink_status(Current()).type();

    StartEngine(DEVICE);
    FakeRecord restored("ads");
    restored.RegisterSaveData();
    // Empties the list so that problems_.front() below is the first message of this load.
    problems_.clear();
    if (kind == fs::file_type::fifo) {
        // Opening a FIFO that has no writer would block the load, so the path is watched while
        // Load runs.
        test::FifoWatch watch(Current().string());
        manager().Load();
        EXPECT_FALSE(watch.Stop()) << "a FIFO is never opened";
    } else {
        manager().Load();
    }
    EXPECT_EQ(restored.received, (std::vector<std::string>{R"({"n":1})"})) << "the backup's progress";
    ASSERT_FALSE(problems_.empty()) << "the unreadable file is reported";
    EXPECT_NE(problems_.front().find(MANDATORY), std::string::npos) << problems_.front();

    restored.Change({{"n", 3}});
    manager().Save();
    // Checked before the read, because ReadRaw must not meet an obstacle that has wrongly become
    // the backup.
    ASSERT_TRUE(fs::is_regular_file(Backup()));
    EXPECT_EQ(ReadRaw(Backup()), goodBackup) << "the good backup stays until a good current file exists";
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":3}"]})");
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u) << "the unreadable file is kept for a look, under another name";
    EXPECT_EQ(fs::symlink_status(aside.front()).type(), kind);

    // The current file is good again, so this save rotates normally: n=3 replaces n=1 in the
    // backup, and no second file is set aside.
    restored.Change({{"n", 4}});
    manager().Save();
    EXPECT_EQ(Decode(Backup()), R"({"_keys":["ads"],"_values":["{\"n\":3}"]})") << "rotation resumes";
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":4}"]})");
    EXPECT_EQ(SetAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(InTheCurrentFilesPlace, SaveGameObstacleTest, ::testing::ValuesIn(OBSTACLES),
                         [](const ::testing::TestParamInfo<Obstacle>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(SaveGameManagerTest, NeitherFileReadableGivesEmptyRecordsAtOnce) {
    fs::create_directory(Current());
    // Here the unusable thing that could block stands in the backup's place, so the fallback must
    // be as careful as the first attempt.
    PlaceFifo(Backup());
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    test::FifoWatch watch(Backup().string());
    manager().Load();
    EXPECT_FALSE(watch.Stop()) << "a FIFO is never opened";
    EXPECT_EQ(ads.received, (std::vector<std::string>{""}));
    EXPECT_GE(problems_.size(), 2u) << "both files are reported";
}

TEST_F(SaveGameManagerTest, SomethingInTheBackupsPlaceIsSetAsideSoSavingGoesOn) {
    FakeRecord ads("ads");
    ads.RegisterSaveData();
    ads.Change({{"n", 1}});
    manager().Save();
    // A file cannot be renamed over a directory, so the rotation would fail at this point if the
    // directory were not moved away first.
    fs::create_directory(Backup());
    WriteRaw(Backup() / "inside", "x");

    ads.Change({{"n", 2}});
    manager().Save();
    EXPECT_EQ(Decode(Backup()), R"({"_keys":["ads"],"_values":["{\"n\":1}"]})");
    EXPECT_EQ(Decode(Current()), R"({"_keys":["ads"],"_values":["{\"n\":2}"]})");
    EXPECT_EQ(SetAside("_" + MANDATORY).size(), 1u);
}

TEST(LoadGameDictionaryTest, ParsingRejectsAnythingButTheContainer) {
    // From not being JSON at all, through the wrong top-level type and a missing or mistyped list,
    // to wrong element types. The last entry has the byte 0xff, which does not occur in UTF-8; it
    // is an ordinary literal because a raw one would not read \xff as an escape.
    for (const char* bad : {"", "null", "[]", "\"text\"", "{", R"({"_keys":["a"]})", R"({"_keys":"a","_values":"b"})",
                            R"({"_keys":[1],"_values":["x"]})", R"({"_keys":["a"],"_values":[{}]})",
                            "{\"_keys\":[\"\xff\"],\"_values\":[\"x\"]}"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(LoadGameDictionary::Parse(bad, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(LoadGameDictionaryTest, ParsingReadsNamesAndTexts) {
    // An object without both lists is accepted as an empty container, whereas the previous test
    // refuses one that has only "_keys".
    const auto empty = LoadGameDictionary::Parse("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Empty());

    const auto parsed = LoadGameDictionary::Parse(R"({"_keys":["ads","b"],"_values":["{\"n\":1}",""]})");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_NE(parsed->Find("ads"), nullptr);
    EXPECT_EQ(*parsed->Find("ads"), R"({"n":1})");
    // Find tells two cases apart: a stored empty text gives a pointer to "", an unknown name gives
    // null.
    ASSERT_NE(parsed->Find("b"), nullptr);
    EXPECT_EQ(*parsed->Find("b"), "");
    EXPECT_EQ(parsed->Find("c"), nullptr);
    EXPECT_EQ(parsed->ToJson(), R"({"_keys":["ads","b"],"_values":["{\"n\":1}",""]})");
}

}  // namespace
