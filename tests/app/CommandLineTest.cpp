// Parsing of the run options and tool arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using brimvale::ParseCommandLine;

// Mixes the two ways of giving a value, "--window 720x1280" and "--safe-area=88,34", so both
// spellings stay supported. The safe area is read as top, then bottom.
TEST(CommandLineParseTest, RunModesAndWindowOptions) {
    auto parsed = ParseCommandLine({"--window", "720x1280", "--safe-area=88,34", "--offscreen", "--fullscreen",
                                    "--seed", "9", "--frames", "12"});
    // Comparing with an empty string, rather than testing a flag, makes a failure print the
    // parser's message. The assertion stops the test before it checks fields of a refused command
    // line.
    ASSERT_EQ(parsed.error, "");
    const auto& cl = parsed.commandLine;
    EXPECT_EQ(cl.windowWidth, 720);
    EXPECT_EQ(cl.windowHeight, 1280);
    EXPECT_TRUE(cl.windowSizeGiven);
    EXPECT_EQ(cl.safeAreaTop, 88);
    EXPECT_EQ(cl.safeAreaBottom, 34);
    EXPECT_TRUE(cl.offscreen);
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_EQ(cl.seed, 9u);
    EXPECT_EQ(cl.frames, 12);
    // An empty argument list is valid and yields the default window size. The given flag stays
    // false, which lets code tell a default 540x960 from one that was asked for.
    auto defaults = ParseCommandLine({}).commandLine;
    EXPECT_EQ(defaults.windowWidth, 540);
    EXPECT_EQ(defaults.windowHeight, 960);
    EXPECT_FALSE(defaults.windowSizeGiven);
}

// The word after "tool" is the tool's name and the plain words after it are its arguments in
// order. An option among them is taken out, so "--data-dir" and its path do not show up in the
// argument list.
TEST(CommandLineParseTest, ToolsTakeTheirArgumentsAndOptionsAnywhere) {
    auto parsed = ParseCommandLine({"tool", "prefs", "set", "level", "3", "--data-dir", "/tmp/x"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commandLine.tool, "prefs");
    EXPECT_EQ(parsed.commandLine.toolArgs, (std::vector<std::string>{"set", "level", "3"}));
    EXPECT_EQ(parsed.commandLine.dataDir, "/tmp/x");
    EXPECT_EQ(ParseCommandLine({"tool", "uisample", "--out", "a.png"}).commandLine.out, "a.png");
}

// Covers a missing height, a zero width, text in place of numbers, a single or negative inset, a
// negative frame count, an option without its value, a value given to a plain switch, and a stray
// word.
TEST(CommandLineParseTest, BadValuesAreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--window", "540"}, {"--window", "0x960"}, {"--window", "axb"}, {"--safe-area", "10"},
             {"--safe-area", "-1,4"}, {"--frames", "-3"}, {"--seed"}, {"--headless=1"}, {"stray"}}) {
        EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
    }
}

// Combinations that would run and then quietly not do what they say.
TEST(CommandLineParseTest, OptionsThatWouldDoNothingAreRefused) {
    struct Case {
        std::vector<std::string> args;
        // The option the error text has to mention, so a refusal for some unrelated reason does
        // not pass.
        const char* named;
    };
    const Case cases[] = {
        // A headless run draws nothing, so there is no frame to write.
        {{"--headless", "--out", "last.png", "--frames", "5"}, "--out"},
        {{"bot", "--levels", "1-2", "--out", "last.png"}, "--out"},
        // "Stop after 0 frames" would run until quit.
        {{"--headless", "--frames", "0"}, "--frames"},
        {{"--offscreen", "--frames=0", "--out", "last.png"}, "--frames"},
    };
    for (const Case& c : cases) {
        const std::string error = ParseCommandLine(c.args).error;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.args[0] << " " << c.args[1] << ": " << error;
    }
    // Close neighbours of the refused cases, which keep the checks from growing too broad: "--out"
    // is accepted with a drawn run or an image tool, and a headless run may stop after one frame.
    for (const std::vector<std::string>& fine :
         std::vector<std::vector<std::string>>{{"--offscreen", "--frames", "5", "--out", "last.png"},
                                               {"--out", "last.png"},
                                               {"tool", "uisample", "--out", "a.png"},
                                               {"--headless", "--frames", "1"}}) {
        EXPECT_EQ(ParseCommandLine(fine).error, "") << fine[0];
    }
}

}  // namespace
