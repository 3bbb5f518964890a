// The bot command end to end: the game's own content and gameplay, played headless through the
// touch input, reported as one line per level.
#include "app/bot/BotRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

TEST(BotRunTest, TheBotClearsTheFirstLevelAndReportsEveryFigure) {
    test::TempDirectory data;
    test::LogCapture log;
    auto parsed = brimvale::ParseCommandLine({"bot", "--levels", "1-1", "--seed", "5", "--data-dir", data.WithSlash()});
    ASSERT_EQ(parsed.error, "");
    std::ostringstream out;
    EXPECT_EQ(brimvale::RunBot(parsed.commandLine, out), 0);
    const std::string line = out.str();
    EXPECT_EQ(line.rfind("level=1 triples=10 time_limit=480 time_used=", 0), 0u) << line;
    for (const char* part : {" result=clear ", " matches=10 ", " frame_ms_median=", " frame_ms_max="}) {
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
    EXPECT_EQ(line.find(" stars=0 "), std::string::npos) << "a clear earns stars: " << line;
    EXPECT_EQ(line.back(), '\n');
}

}  // namespace
