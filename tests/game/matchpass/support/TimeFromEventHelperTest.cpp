// The match pass library's timestamps read and write the same stamps as the game's.
#include "game/matchpass/support/TimeFromEventHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/KeyValueStore.h"

namespace {

using namespace std::chrono_literals;
using LibraryHelper = DavoViziz::SupportLib::TimeFromEventHelper;

// One stamp is crossed in each direction: the game writes "AutoShowMatchPass" for the library to
// read, and the library writes "dailyFree" for the game to read.
TEST(SupportLibTimeFromEventHelperTest, SharesStampsWithTheGame) {
    engine::Engine engine;
    auto fake = std::make_unique<engine::FakeWallClock>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 9h);
    // Taken before ownership moves to the engine. The clock object itself stays in place, so the
    // test can still advance it.
    engine::FakeWallClock& clock = *fake;
    engine.SetClock(std::move(fake));

    ::TimeFromEventHelper::OnEventExecute("AutoShowMatchPass");
    LibraryHelper::OnEventExecute("dailyFree");
    clock.Advance(25h);
    EXPECT_EQ(LibraryHelper::TimeFromEvent("AutoShowMatchPass"), std::chrono::duration_cast<LibraryHelper::Ticks>(25h));
    // With 25 hours passed, a wait of 24 hours is over and one of 26 is not.
    EXPECT_TRUE(::TimeFromEventHelper::MeetConditionToExecuteNextEvent("dailyFree", 24));
    EXPECT_FALSE(::TimeFromEventHelper::MeetConditionToExecuteNextEvent("dailyFree", 26));
}

}  // namespace
