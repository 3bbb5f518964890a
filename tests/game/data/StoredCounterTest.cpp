// Stored counters read within their range and counted without wrapping; the store keeps what it
// holds until a count is written.
#include "game/data/StoredCounter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/LogCapture.h"

namespace {

namespace prefs = engine::PlayerPrefs;
constexpr int HIGHEST = std::numeric_limits<int>::max();
constexpr int LOWEST = std::numeric_limits<int>::min();

class StoredCounterTest : public ::testing::Test {
protected:
    // Members are built in this order and torn down in reverse, so the engine exists before the
    // log capture and outlives it.
    engine::Engine engine_;
    test::LogCapture log_;
};

TEST_F(StoredCounterTest, AValueOutsideTheRangeReadsAsItsNearestEndWithAWarning) {
    struct Case {
        int stored;
        int read;
    };
    // Both ends of the range count as inside it: 0 and 10 read back unchanged, while 11 reads as
    // 10 and -1 as 0. The int limits show that the clamp holds however far out the value lies.
    for (const Case c : {Case{5, 5}, Case{0, 0}, Case{10, 10}, Case{11, 10}, Case{HIGHEST, 10}, Case{-1, 0},
                         Case{LOWEST, 0}}) {
        SCOPED_TRACE(c.stored);
        // Dropping the lines of the previous case keeps the count below to this case's own
        // warnings.
        log_.Clear();
        prefs::SetInt("counter", c.stored);
        EXPECT_EQ(StoredCounter::Read("counter", 3, 0, 10), c.read);
        EXPECT_EQ(prefs::GetInt("counter"), c.stored) << "reading rewrites nothing";
        const auto warnings = log_.Lines(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), c.read == c.stored ? 0u : 1u);
        for (const std::string& warning : warnings) EXPECT_NE(warning.find("\"counter\""), std::string::npos) << warning;
    }
}

TEST_F(StoredCounterTest, AMissingOrMistypedValueReadsAsTheFallback) {
    EXPECT_EQ(StoredCounter::Read("counter", 3, 0, 10), 3);
    // The text would parse as 12 and clamp to 10, so reading 3 shows that a value of the wrong
    // type is neither converted nor clamped.
    prefs::SetString("counter", "12");
    EXPECT_EQ(StoredCounter::Read("counter", 3, 0, 10), 3);
    EXPECT_EQ(prefs::GetString("counter"), "12");
}

TEST_F(StoredCounterTest, CountingStopsAtTheIntsLimitAndStartsAtTheLowestCount) {
    struct Case {
        int stored;
        int counted;
    };
    for (const Case c : {Case{0, 1}, Case{41, 42}, Case{HIGHEST - 1, HIGHEST}, Case{HIGHEST, HIGHEST}, Case{-7, 0},
                         Case{LOWEST, 0}}) {
        SCOPED_TRACE(c.stored);
        prefs::SetInt("counter", c.stored);
        // The arguments after the key are the fallback and the lowest count. A stored -7 is first
        // raised to -1 and then counted, which gives 0; the highest int stays as it is instead of
        // wrapping to a negative number.
        EXPECT_EQ(StoredCounter::Increase("counter", 0, -1), c.counted);
        EXPECT_EQ(prefs::GetInt("counter"), c.counted);
    }
    prefs::DeleteKey("counter");
    EXPECT_EQ(StoredCounter::Increase("counter", -1, -1), 0) << "a missing count starts from the fallback";
}

}  // namespace
