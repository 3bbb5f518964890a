// The QA tools of the executable, run in-process against a scratch data directory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/app/HeadlessHarness.h"
#include "game/core/Utility.h"
#include "game/data/ISaveData.h"
#include "game/data/SaveGameManager.h"
#include "support/TempDirectory.h"

namespace {

// Calls the executable's entry point inside the test process and checks exit codes, captured text
// and the files left on disk. Fixture tests go through Run, which points every call at one scratch
// directory, so a run sees what earlier runs stored there. Some tests first plant a file
// themselves, such as a damaged database, a malformed device id or a harness-made save, and then
// look at how the tools report it. Exit codes follow one pattern: 0 for success, 1 for a command
// that was understood but failed, 2 for a command line that makes no sense.
struct RunResult {
    int code = 0;
    std::string out;
    std::string err;
};

class ToolsTest : public ::testing::Test {
protected:
    // The arguments come in by value, so the appended option stays local to this call. Both
    // streams are new each time, so out and err hold the text of this one run.
    RunResult Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(dir_.Path().string());
        std::ostringstream out;
        std::ostringstream err;
        RunResult result;
        result.code = brimvale::RunBrimvale(args, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    // The exit code is not looked at; output that is not JSON makes parse throw, which GoogleTest
    // reports as a failure of the calling test.
    nlohmann::json Profile() { return nlohmann::json::parse(Run({"tool", "profile"}).out); }
    // Directory iteration has no defined order, so the names are sorted to make two listings
    // comparable with ==. Subdirectories are not entered.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file that cannot be opened gives the same empty string as an empty file; compare FileNames
    // as well where that difference matters.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_.File(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // GoogleTest builds a new fixture object for each test, so this directory is shared by the Run
    // calls of one test and not carried into the next.
    test::TempDirectory dir_;
};

// Another process in the middle of a write to the preference database.
class HeldWriteLock {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write. No row has to change for other connections to be shut out.
    explicit HeldWriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Closing the connection rolls back the open transaction and so frees the lock, leaving the
    // database content as it was.
    ~HeldWriteLock() { sqlite3_close(db_); }
    // A copy would close the same connection a second time.
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

    // Tests assert this before relying on the lock; without it, an edit that succeeds could not be
    // told from a lock that was never taken.
    bool Held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

TEST_F(ToolsTest, ProfileShowsDefaultsThenStoredValues) {
    // Nothing has been stored yet, so these values are the defaults.
    nlohmann::json fresh = Profile();
    EXPECT_EQ(fresh["level"], 0);
    EXPECT_EQ(fresh["hint"], 5);
    EXPECT_EQ(fresh["sound"], 1) << "booleans print as stored";
    EXPECT_EQ(fresh["music"], 0);
    EXPECT_EQ(fresh["gameData"], "");
    EXPECT_EQ(fresh["StarMultipleCount"], 3);

    ASSERT_EQ(Run({"tool", "prefs", "set", "level", "7"}).code, 0);
    // The value is itself JSON text, but it is stored and printed as one string, so the profile
    // holds it quoted and not as a nested object.
    ASSERT_EQ(Run({"tool", "prefs", "set", "gameData", "{\"remainTime\":3}"}).code, 0);
    nlohmann::json stored = Profile();
    EXPECT_EQ(stored["level"], 7) << "the value survives the process that wrote it";
    EXPECT_EQ(stored["gameData"], "{\"remainTime\":3}");
}

TEST_F(ToolsTest, ProfilePrintsTextThatIsNotUtf8) {
    // The bytes 0xFF and 0xFE never occur in UTF-8, and nlohmann's dump throws on such text unless
    // told to replace or ignore it.
    ASSERT_EQ(Run({"tool", "prefs", "set", "gameData", "{\"a\":\"\xff\xfe\"}"}).code, 0);
    RunResult printed = Run({"tool", "profile"});
    EXPECT_EQ(printed.code, 0);
    // The false turns a parse error into a discarded value instead of an exception, so the
    // assertion below can show the raw output.
    nlohmann::json profile = nlohmann::json::parse(printed.out, nullptr, false);
    ASSERT_FALSE(profile.is_discarded()) << printed.out;
    // Each stray byte shows as the replacement character.
    EXPECT_EQ(profile["gameData"], "{\"a\":\"\xef\xbf\xbd\xef\xbf\xbd\"}");
    EXPECT_EQ(profile["level"], 0) << "the rest of the profile prints too";
}

TEST(ToolsPathTest, SavefilePrintsADataDirectoryNamedInAnotherEncoding) {
    test::TempDirectory parent;
    // In Latin-1 0xE9 is a complete letter, but in UTF-8 it opens a three-byte sequence. Followed
    // by the path separator it is cut short, so that single byte becomes one replacement character
    // and the slash after it survives.
    const std::string latin1 = parent.File("caf\xe9");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(brimvale::RunBrimvale({"tool", "savefile", "--data-dir", latin1}, out, err), 0);
    nlohmann::json report = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << out.str();
    EXPECT_EQ(report["umjsqjzqoanppxombbnweitsgxw"]["path"],
              parent.File("caf\xef\xbf\xbd/umjsqjzqoanppxombbnweitsgxw"));
}

TEST_F(ToolsTest, PrefsListGetSetDelete) {
    ASSERT_EQ(Run({"tool", "prefs", "set", "diamond", "250"}).code, 0);
    ASSERT_EQ(Run({"tool", "prefs", "set", "note", "hello world"}).code, 0);
    // Above 2147483647, the largest 32-bit int, so the listing below shows it kept as a string
    // although it is all digits.
    ASSERT_EQ(Run({"tool", "prefs", "set", "big", "99999999999"}).code, 0);
    EXPECT_EQ(Run({"tool", "prefs", "get", "diamond"}).out, "250\n");
    // The rows come out ordered by key, not in the order they were set: big was stored last and
    // prints first.
    EXPECT_EQ(Run({"tool", "prefs", "list"}).out,
              "big\tstring\t99999999999\ndiamond\tint\t250\nnote\tstring\thello world\n");
    ASSERT_EQ(Run({"tool", "prefs", "delete", "diamond"}).code, 0);
    RunResult missing = Run({"tool", "prefs", "get", "diamond"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("diamond"), std::string::npos);
    // An unknown subcommand gives 2, unlike the missing key above, which gives 1.
    EXPECT_EQ(Run({"tool", "prefs", "frobnicate"}).code, 2);
}

TEST_F(ToolsTest, PrefsEditsFailWhileTheDatabaseIsLocked) {
    // Makes the database to be locked, and stores the 3 that has to survive both edits.
    ASSERT_EQ(Run({"tool", "prefs", "set", "level", "3"}).code, 0);
    {
        // SQLite locks work between connections, so a second one in this process blocks the tool
        // as another program would. The inner block ends the lock before the final get.
        HeldWriteLock lock(dir_.File("prefs.sqlite3"));
        ASSERT_TRUE(lock.Held());
        for (const std::vector<std::string>& edit : {std::vector<std::string>{"tool", "prefs", "set", "level", "7"},
                                                     std::vector<std::string>{"tool", "prefs", "delete", "level"}}) {
            RunResult result = Run(edit);
            EXPECT_EQ(result.code, 1) << edit[2];
            EXPECT_NE(result.err.find("locked"), std::string::npos) << result.err;
        }
    }
    EXPECT_EQ(Run({"tool", "prefs", "get", "level"}).out, "3\n");
}

TEST_F(ToolsTest, ReadingToolsChangeNothing) {
    ASSERT_EQ(Run({"tool", "prefs", "set", "level", "7"}).code, 0);
    // Taken after the set, since that run is the one that makes the database.
    const std::vector<std::string> files = FileNames();
    const std::string bytes = Bytes("prefs.sqlite3");
    EXPECT_EQ(Profile()["level"], 7);
    EXPECT_EQ(Run({"tool", "prefs", "get", "level"}).out, "7\n");
    EXPECT_EQ(Run({"tool", "prefs", "list"}).out, "level\tint\t7\n");
    // The names catch side files, such as a journal, left behind by a reader; the bytes catch a
    // rewrite in place.
    EXPECT_EQ(FileNames(), files);
    EXPECT_EQ(Bytes("prefs.sqlite3"), bytes);
}

TEST_F(ToolsTest, ReadingToolsReportADamagedDatabaseAndLeaveIt) {
    // The first run gives the data directory its device identifier.
    ASSERT_EQ(Run({"tool", "sounds"}).code, 0);
    const std::string garbage = "not a database at all";
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before a tool opens it.
    std::ofstream(dir_.File("prefs.sqlite3"), std::ios::binary) << garbage;
    const std::vector<std::string> files = FileNames();
    for (const std::vector<std::string>& look :
         {std::vector<std::string>{"tool", "profile"}, std::vector<std::string>{"tool", "prefs", "list"},
          std::vector<std::string>{"tool", "prefs", "get", "level"}}) {
        RunResult result = Run(look);
        EXPECT_EQ(result.code, 1) << look[1];
        // Nothing may reach the output stream, so a caller reading it cannot take a partial answer
        // for the real one.
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_NE(result.err.find("damaged"), std::string::npos) << result.err;
        EXPECT_EQ(FileNames(), files) << look[1] << ": nothing moved aside or made";
        EXPECT_EQ(Bytes("prefs.sqlite3"), garbage);
    }
}

TEST_F(ToolsTest, SavefileReportsMissingFiles) {
    nlohmann::json report = nlohmann::json::parse(Run({"tool", "savefile"}).out);
    for (const char* name : {"umjsqjzqoanppxombbnweitsgxw", "_umjsqjzqoanppxombbnweitsgxw",
                             "jbbtlaqlejlejxqlbzmsfuosd", "_jbbtlaqlejlejxqlbzmsfuosd"}) {
        // Asked first because operator[] on a non-const json inserts a null for an absent key,
        // which would make a missing entry look like a wrong value.
        ASSERT_TRUE(report.contains(name)) << name;
        EXPECT_EQ(report[name]["exists"], false) << name;
    }
}

// The smallest record that can be saved: fixed data, and a change flag that stays true because
// SetDataChanged ignores its argument. It therefore still reports a change on the second of two
// saves in a row.
class CountRecord final : public VUzizuzezo::ISaveData {
public:
    nlohmann::ordered_json GetData() override { return {{"count", 3}}; }
    void SetData(const std::string&) override {}
    void RegisterSaveData() override { VUzizuzezo::SaveGameManager::I().RegisterMandatoryData("ads", *this); }
    bool DataChanged() const override { return true; }
    void SetDataChanged(bool) override {}
};

// Only the game makes or replaces the device id: the save files are scrambled with it.
TEST_F(ToolsTest, ReadingToolsLeaveTheDeviceIdAlone) {
    for (const std::vector<std::string>& tool : std::vector<std::vector<std::string>>{
             {"tool", "profile"}, {"tool", "savefile"}, {"tool", "prefs", "list"}, {"tool", "level", "3"}}) {
        EXPECT_EQ(Run(tool).code, 0) << tool[1];
        // Checked after each tool and not once at the end, so the message names the tool that made
        // the file.
        EXPECT_FALSE(std::filesystem::exists(dir_.File("device-id"))) << tool[1] << " made one";
    }
    nlohmann::json missing = nlohmann::json::parse(Run({"tool", "savefile"}).out);
    EXPECT_EQ(missing["device-id"]["state"], "missing");

    const std::string malformed = "not a device id\n";
    std::ofstream(dir_.File("device-id")) << malformed;
    for (const std::vector<std::string>& tool : std::vector<std::vector<std::string>>{
             {"tool", "savefile"}, {"tool", "profile"}, {"tool", "prefs", "get", "level"}}) {
        // The exit code is ignored on purpose: level was never stored here, so the prefs get run
        // fails for a reason unrelated to the id.
        Run(tool);
        std::ifstream idFile(dir_.File("device-id"));
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        std::string kept((std::istreambuf_iterator<char>(idFile)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, malformed) << tool[1] << " replaced it";
    }
    nlohmann::json report = nlohmann::json::parse(Run({"tool", "savefile"}).out);
    EXPECT_EQ(report["device-id"]["state"], "malformed");
    EXPECT_EQ(report["device-id"]["path"], dir_.File("device-id"));
}

TEST_F(ToolsTest, SavefileDecodesWhatTheGameWrote) {
    // The harness and the file in the data directory must carry the same id, since the tool has to
    // undo the scrambling with the id it finds there.
    const std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::ofstream(dir_.File("device-id")) << deviceId << '\n';
    {
        engine::HarnessOptions options;
        options.dataDirectory = dir_.WithSlash();
        options.deviceId = deviceId;
        // The harness lives in this inner block, so it is gone before the tool reads the same
        // directory.
        engine::HeadlessHarness harness(std::move(options));
        VUzizuzezo::Utility::ResetCache();
        CountRecord record;
        auto& manager = VUzizuzezo::SaveGameManager::I();
        // Starts from an empty registry, so the saved container holds the ads record and nothing
        // registered earlier.
        manager.UnregisterAll();
        record.RegisterSaveData();
        manager.Save();
        // The first save has no predecessor to back up; the second is what leaves a file under the
        // name with the leading underscore.
        manager.Save();
        // Takes the record out of the manager while it still exists; it is destroyed at the end of
        // this block.
        manager.UnregisterAll();
    }
    nlohmann::json report = nlohmann::json::parse(Run({"tool", "savefile"}).out);
    EXPECT_EQ(report["device-id"]["state"], "well formed");
    // Keys and values are parallel arrays: entry 0 of _values belongs to entry 0 of _keys. Each
    // value is a record's JSON as a string, not a nested object.
    nlohmann::json expected = {{"_keys", {"ads"}}, {"_values", {"{\"count\":3}"}}};
    EXPECT_EQ(report["umjsqjzqoanppxombbnweitsgxw"]["container"], expected);
    EXPECT_EQ(report["_umjsqjzqoanppxombbnweitsgxw"]["container"], expected) << "the backup of the first save";
    EXPECT_EQ(report["jbbtlaqlejlejxqlbzmsfuosd"]["exists"], false);
}

TEST_F(ToolsTest, SoundsListsEveryClipName) {
    std::string out = Run({"tool", "sounds"}).out;
    for (const char* name : {"Button2", "Pop Sound", "Short_Whoosh_9", "Win Orchestral", "Ave Maria Main",
                             "MA_DPmusic_GreatWonder_PianoOnly"}) {
        // The newline is part of the search, so Button2 would not be satisfied by a longer name
        // such as Button20.
        EXPECT_NE(out.find(std::string(name) + "\n"), std::string::npos) << name;
    }
}

TEST(CommandLineTest, VersionHelpAndErrors) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(brimvale::RunBrimvale({"--version"}, out, err), 0);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(out.str().rfind("brimvale ", 0), 0u);
    EXPECT_EQ(brimvale::RunBrimvale({"--frames", "many"}, out, err), 2);
    EXPECT_EQ(brimvale::RunBrimvale({"--bogus"}, out, err), 2);
    EXPECT_EQ(brimvale::RunBrimvale({"tool"}, out, err), 2);
}

TEST(CommandLineTest, HeadlessRunStopsAfterItsFrames) {
    test::TempDirectory dir;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(brimvale::RunBrimvale({"--headless", "--frames", "30", "--data-dir", dir.Path().string()}, out, err), 0);
    // A run of the game itself does create both files in an empty directory, in contrast to the
    // reading tools above.
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.sqlite3")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("device-id")));
}

}  // namespace
