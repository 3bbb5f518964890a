// One instance per data directory: the game, the bot and the tools that write refuse a data
// directory another run holds; the tools that only read run beside it.
#include "app/EngineSetup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/platform/DataDirectoryLock.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

// Holds the exit code and standard output of a run. The error stream is dropped, since the tests
// look for refusals in the captured log.
struct RunResult {
    int code = 0;
    std::string out;
};

class OneInstancePerDataDirectoryTest : public ::testing::Test {
protected:
    // Takes the arguments by value because it appends the data directory to them. Every run in a
    // test therefore works on the fixture's one temporary directory, which is what makes the runs
    // compete for the same lock.
    RunResult Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(data_.WithSlash());
        std::ostringstream out;
        std::ostringstream err;
        RunResult result;
        result.code = brimvale::RunBrimvale(args, out, err);
        result.out = out.str();
        return result;
    }

    // What a running game holds; flock locks conflict between two opens in one process.
    engine::DataDirectoryLock HoldAsTheGameDoes() { return engine::DataDirectoryLock::Acquire(data_.WithSlash()); }

    // Searches all error lines captured so far, so a test that checks several runs has to clear
    // the log between them.
    bool SaidAlreadyRunning() const {
        for (const std::string& line : log_.Lines(engine::LogLevel::Error)) {
            if (line.find("already running on " + data_.WithSlash()) != std::string::npos) return true;
        }
        return false;
    }

    test::TempDirectory data_;
    test::LogCapture log_;
};

TEST_F(OneInstancePerDataDirectoryTest, RunsThatWriteRefuseADirectoryInUse) {
    // Stored before the lock is taken, because this tool writes and would be refused afterwards.
    // The value 138 is the baseline for the last check.
    ASSERT_EQ(Run({"tool", "prefs", "set", "diamond", "138"}).code, 0);
    // Kept in a named variable so the lock is held until the test ends; a temporary would give it
    // up at the end of the statement.
    engine::DataDirectoryLock running = HoldAsTheGameDoes();
    ASSERT_EQ(running.GetState(), engine::DataDirectoryLock::State::HELD);
    const std::vector<std::vector<std::string>> writers{{"--headless", "--frames", "1"},
                                                        {"bot", "--levels", "1-1"},
                                                        {"tool", "prefs", "set", "diamond", "112"},
                                                        {"tool", "prefs", "delete", "diamond"}};
    for (const std::vector<std::string>& args : writers) {
        // Without this, the message from an earlier writer would satisfy the check for a later
        // one.
        log_.Clear();
        EXPECT_NE(Run(args).code, 0) << args[0] << " " << args[1];
        EXPECT_TRUE(SaidAlreadyRunning()) << args[0] << " " << args[1];
    }
    // Reading works while the lock is held, so the stored value can be checked at once. Still
    // seeing 138 shows that neither the write of 112 nor the delete took effect.
    EXPECT_EQ(Run({"tool", "prefs", "get", "diamond"}).out, "138\n") << "nothing was written";
}

TEST_F(OneInstancePerDataDirectoryTest, ToolsThatOnlyReadRunBesideTheGame) {
    ASSERT_EQ(Run({"tool", "prefs", "set", "diamond", "138"}).code, 0);
    engine::DataDirectoryLock running = HoldAsTheGameDoes();
    // If the lock were not really held, the readers below would succeed without proving anything.
    ASSERT_EQ(running.GetState(), engine::DataDirectoryLock::State::HELD);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"tool", "profile"},
                                               {"tool", "savefile"},
                                               {"tool", "prefs", "list"},
                                               {"tool", "prefs", "get", "diamond"}}) {
        EXPECT_EQ(Run(args).code, 0) << args[1];
    }
    EXPECT_FALSE(SaidAlreadyRunning());
}

// The inner block stands for one run: the lock is taken when the engine is created and released
// when the setup object is destroyed at the closing brace.
TEST_F(OneInstancePerDataDirectoryTest, TheLockLastsAsLongAsTheRun) {
    {
        brimvale::CommandLine commandLine;
        commandLine.dataDir = data_.WithSlash();
        brimvale::EngineSetup game = brimvale::CreateEngine(commandLine, false, 0, brimvale::DataAccess::EXCLUSIVE);
        ASSERT_NE(game.engine, nullptr);
        EXPECT_EQ(HoldAsTheGameDoes().GetState(), engine::DataDirectoryLock::State::BUSY);
        // A second exclusive setup on the same directory must come back without an engine, and the
        // first one keeps its lock.
        brimvale::EngineSetup second = brimvale::CreateEngine(commandLine, false, 0, brimvale::DataAccess::EXCLUSIVE);
        EXPECT_EQ(second.engine, nullptr);
        EXPECT_TRUE(SaidAlreadyRunning());
    }
    // This lock is a temporary that is released when the statement ends, which leaves the
    // directory free for the full run on the next line.
    EXPECT_EQ(HoldAsTheGameDoes().GetState(), engine::DataDirectoryLock::State::HELD) << "released with the run";
    EXPECT_EQ(Run({"--headless", "--frames", "1"}).code, 0);
}

}  // namespace
