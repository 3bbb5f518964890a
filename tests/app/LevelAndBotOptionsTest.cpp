// The options that start a level directly and run the bot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using brimvale::ParseCommandLine;
using Args = std::vector<std::string>;

TEST(LevelAndBotOptionsTest, LevelStartsAGameRun) {
    // Without the option the level is empty, which is distinct from level 0, a level that can be
    // asked for.
    EXPECT_FALSE(ParseCommandLine({}).commandLine.level.has_value());
    for (int level : {0, 12}) {
        auto parsed = ParseCommandLine({"--level", std::to_string(level), "--offscreen"});
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.commandLine.level, level);
        EXPECT_FALSE(parsed.commandLine.bot);
    }
}

TEST(LevelAndBotOptionsTest, BotTakesARangeOfLevels) {
    struct Case {
        Args args;
        int first;
        int last;
    };
    // A single number stands for both ends, so "4" gives 4 to 4. The cases also cover the "="
    // form, and options placed before and after the word bot.
    const Case cases[] = {
        {{"bot", "--levels", "1-10"}, 1, 10},
        {{"--seed", "7", "bot", "--levels=4"}, 4, 4},
        {{"bot", "--data-dir", "/tmp/q", "--levels", "0-0"}, 0, 0},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_EQ(parsed.error, "") << c.args.back();
        EXPECT_TRUE(parsed.commandLine.bot);
        EXPECT_EQ(parsed.commandLine.botFirstLevel, c.first);
        EXPECT_EQ(parsed.commandLine.botLastLevel, c.last);
        EXPECT_FALSE(parsed.commandLine.botScreens);
    }
    auto tour = ParseCommandLine({"bot", "--levels", "0-12", "--screens"});
    ASSERT_EQ(tour.error, "");
    EXPECT_TRUE(tour.commandLine.botScreens);
}

TEST(LevelAndBotOptionsTest, MisusedOptionsAreRefused) {
    // Each entry breaks one rule: a negative level, text for a number, no range, a range running
    // backwards, a level given beside a range, bot options without the bot, a stray word. Only the
    // presence of an error is checked, so its wording is free to change.
    for (const Args& args : std::vector<Args>{{"--level", "-1"},
                                              {"--level", "x"},
                                              {"bot"},
                                              {"bot", "--levels", "5-2"},
                                              {"bot", "--levels", "a-b"},
                                              {"bot", "--levels", "1-3", "--level", "2"},
                                              {"--levels", "1-3"},
                                              {"--screens"},
                                              {"bot", "--levels", "1-2", "extra"}}) {
        EXPECT_NE(ParseCommandLine(args).error, "") << args.back();
    }
}

// Levels far past the game's own would overflow where the level is counted on, so the command
// line stops at a maximum; ranges are checked against it at both ends.
TEST(LevelAndBotOptionsTest, LevelsPastTheMaximumAreRefused) {
    struct Case {
        Args args;
        bool accepted;
    };
    // 100000 is the last level accepted, alone or as the end of a range, and 100001 the first
    // refused. 2147483647 is the largest 32-bit int, where adding one would overflow, and
    // 99999999999 does not fit in one at all. In "0-100001" only the upper end is too high, so
    // checking the first number alone would let it through.
    const Case cases[] = {
        {{"--level", "100000"}, true},
        {{"--level", "100001"}, false},
        {{"--level", "2147483647"}, false},
        {{"--level", "99999999999"}, false},
        {{"bot", "--levels", "99990-100000"}, true},
        {{"bot", "--levels", "100000"}, true},
        {{"bot", "--levels", "0-2147483647"}, false},
        {{"bot", "--levels", "2147483647"}, false},
        {{"bot", "--levels", "0-100001"}, false},
        {{"bot", "--levels", "100001-100002"}, false},
        {{"bot", "--levels", "2147483647-2147483647"}, false},
    };
    for (const Case& c : cases) {
        const std::string error = ParseCommandLine(c.args).error;
        if (c.accepted) {
            EXPECT_EQ(error, "") << c.args.back();
        } else {
            // The error has to name the maximum, so a refusal for another reason fails here. No
            // refused argument contains the digits 100000, so a message that merely repeats the
            // argument does not pass either.
            EXPECT_NE(error.find("100000"), std::string::npos) << c.args.back() << ": " << error;
        }
    }
}

}  // namespace
