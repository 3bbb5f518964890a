// The bot command end to end: the game's own content and gameplay, played headless through the
// touch input, reported as one line per level.
#include "app/bot/BotRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/app/SignalPlatformEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/ICustomLevel.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/StateTimeUp.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

// A custom level rule that gives every level a clock too short to clear it until the player
// has once run out of time; then the built-in times hold.
class ShortUntilTimeUp final : public ICustomLevel {
public:
    static constexpr int SHORT_SECONDS = 6;

    const ICustomLevel& GetCustomLevel(int) const override { return *this; }
    int GetObjectCountByLevel(int) const override { return 0; }
    int GetTimeByLevel(int) const override {
        return engine::PlayerPrefs::GetInt(StateTimeUp::TIME_UP_COUNT) == 0 ? SHORT_SECONDS : 0;
    }
};

// Finds each step in `text` in turn; says which is missing.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& steps) {
    std::size_t at = 0;
    for (const std::string& step : steps) {
        const std::size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " after " << at << " in\n" << text;
        at = found + 1;
    }
}

TEST(BotRunTest, TheBotClearsTheFirstLevelAndReportsEveryFigure) {
    test::TempDirectory data;
    test::LogCapture log;
    // The fixed seed and the scratch directory keep the run apart from stored progress and from
    // other runs.
    auto parsed = brimvale::ParseCommandLine({"bot", "--levels", "1-1", "--seed", "5", "--data-dir", data.WithSlash()});
    ASSERT_EQ(parsed.error, "");
    std::ostringstream out;
    EXPECT_EQ(brimvale::RunBot(parsed.commandLine, out), 0);
    const std::string line = out.str();
    // Finding the text at position 0 makes this a prefix check. It stops at time_used, whose value
    // depends on how the bot plays.
    EXPECT_EQ(line.rfind("level=1 triples=10 time_limit=480 time_used=", 0), 0u) << line;
    // The spaces around result and matches pin the whole value, so 10 cannot pass as the start of
    // 100. The frame times vary with the machine, so only their keys are looked for.
    for (const char* part : {" result=clear ", " matches=10 ", " frame_ms_median=", " frame_ms_max="}) {
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
    EXPECT_EQ(line.find(" stars=0 "), std::string::npos) << "a clear earns stars: " << line;
    EXPECT_EQ(line.back(), '\n');
}

TEST(BotRunTest, TheScreenTourGoesFromTheHomeScreenThroughTheLevelsAndTheirPopups) {
    test::TempDirectory data;
    test::LogCapture log;
    auto parsed = brimvale::ParseCommandLine({"bot", "--levels", "0-1", "--screens", "--data-dir", data.WithSlash()});
    ASSERT_EQ(parsed.error, "");
    std::ostringstream out;
    EXPECT_EQ(brimvale::RunBot(parsed.commandLine, out), 0);
    const std::string text = out.str();
    // In this order: home, the booster selection, the tutorial, the cleared popup, the next
    // level through the booster selection again.
    ExpectInOrder(text, {"screen=Home\n", "screen=StateBoosterSelect\n", "screen=Game\n", "level=0 ", "screen=Clear\n",
                         "screen=StateBoosterSelect\n", "level=1 "});
    EXPECT_EQ(text.find("result=timeup"), std::string::npos) << text;
}

TEST(BotRunTest, ARangeTheParserWouldRefuseIsNotPlayed) {
    test::TempDirectory data;
    test::LogCapture log;
    struct Range {
        int first;
        int last;
    };
    for (Range range : {Range{5, 2}, Range{-1, 0}, Range{0, brimvale::MAX_LEVEL + 1}, Range{2147483647, 2147483647}}) {
        brimvale::CommandLine commandLine;
        commandLine.bot = true;
        commandLine.dataDir = data.WithSlash();
        commandLine.botFirstLevel = range.first;
        commandLine.botLastLevel = range.last;
        std::ostringstream out;
        EXPECT_EQ(brimvale::RunBot(commandLine, out), brimvale::BOT_USAGE_EXIT_CODE)
            << range.first << "-" << range.last;
        EXPECT_EQ(out.str(), "") << range.first << "-" << range.last;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

// The first go at level 1 runs out of time: as a player does, the tour says no thanks (twice
// when stars are at stake), goes home from the fail screen and plays the level again.
TEST(BotRunTest, TheScreenTourGoesThroughATimeUpAndTheFailScreenAndPlaysOn) {
    test::TempDirectory data;
    test::LogCapture log;
    auto parsed = brimvale::ParseCommandLine({"bot", "--levels", "1-1", "--screens", "--data-dir", data.WithSlash()});
    ASSERT_EQ(parsed.error, "");
    FirebaseRemoteConfigMgr::values.CustomLevelData = std::make_shared<ShortUntilTimeUp>();
    std::ostringstream out;
    const int code = brimvale::RunBot(parsed.commandLine, out);
    SettableValues::ResetAll();
    EXPECT_EQ(code, 0);
    const std::string text = out.str();
    ExpectInOrder(text, {"screen=Game\n", "screen=TimeUp\n", "level=1 triples=10 time_limit=6 ", " result=timeup ",
                         "screen=Fail\n", "screen=Home\n", "screen=StateBoosterSelect\n", "screen=Game\n",
                         "level=1 triples=10 time_limit=480 ", " result=clear "});
    EXPECT_EQ(text.find(" result=timeup stars=0 "), std::string::npos) << "stars were at stake: " << text;
}

TEST(BotRunTest, ATerminationSignalStopsBothKindsOfRunWithoutReportingTheLevelUnderWay) {
    test::TempDirectory data;
    test::LogCapture log;
    {
        // The handlers must be in place before the signal is raised, as SIGTERM would otherwise
        // end the test process.
        engine::SignalPlatformEvents signals;
        std::raise(SIGTERM);
        ASSERT_TRUE(engine::SignalPlatformEvents::Signalled());
        // The signal is raised once and stays noted, so both the plain run and the tour start with
        // it already set.
        for (bool screens : {false, true}) {
            std::vector<std::string> args{"bot", "--levels", "1-3", "--data-dir", data.WithSlash()};
            if (screens) args.push_back("--screens");
            auto parsed = brimvale::ParseCommandLine(args);
            ASSERT_EQ(parsed.error, "");
            std::ostringstream out;
            EXPECT_EQ(brimvale::RunBot(parsed.commandLine, out), brimvale::BOT_STOPPED_EXIT_CODE);
            // Not even the first level may leave a report line.
            EXPECT_EQ(out.str().find("level="), std::string::npos) << out.str();
        }
    }
    // The inner scope has destroyed the handler object by now, which must also clear the noted
    // signal.
    EXPECT_FALSE(engine::SignalPlatformEvents::Signalled()) << "handled once the handlers are gone";
}

}  // namespace
