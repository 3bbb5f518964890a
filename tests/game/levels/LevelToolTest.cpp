// `tool level`: one line per level from the level tables; anything but level numbers is refused.
#include "app/tools/LevelTool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The expected text fixes the exact format: lines follow the order of the arguments, and the time
// has no decimal part.
TEST(LevelToolTest, PrintsTriplesAndWholeSecondsPerLevel) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(brimvale::RunLevelTool({"0", "1", "10", "15", "22"}, out, err), 0);
    EXPECT_EQ(out.str(),
              "level=0 triples=10 time=0\n"
              "level=1 triples=10 time=480\n"
              "level=10 triples=60 time=355\n"
              "level=15 triples=60 time=520\n"
              "level=22 triples=48 time=320\n");
    EXPECT_EQ(err.str(), "");
}

TEST(LevelToolTest, BadArgumentIsAnErrorWithCode2AndNoOutput) {
    // The list covers no arguments, a sign, a fraction, an empty string, trailing letters and a
    // number too large for a 32-bit int. In the "7", "nine" case the first argument is good, yet
    // nothing may be printed for it, so no line can go out before the whole list has been
    // accepted.
    const std::vector<Args> cases{{}, {"x"}, {"-1"}, {"3.5"}, {""}, {"4x"}, {"7", "nine"}, {"99999999999"}};
    for (const Args& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(brimvale::RunLevelTool(args, out, err), 2) << ::testing::PrintToString(args);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
    }
}

}  // namespace
