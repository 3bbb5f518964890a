// One pointer and the back key: queued events apply at the start of the next frame.
#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/input/Input.h"

namespace {

// Queues pointer and back key events on the current Input and steps a headless harness, checking
// that nothing shows before the step. Down, up and back key flags hold for a single frame, while
// held and the position carry over until an event changes them. The harness has to be created
// first, because the tests fetch the current Input after it.
TEST(InputTest, QueuedEventsApplyOnTheNextFrame) {
    engine::HeadlessHarness harness;
    engine::Input& input = engine::Input::Current();
    input.QueuePointerDown({10, 20});
    EXPECT_FALSE(input.PointerDown());
    harness.Step();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), engine::Vector2(10, 20));
    input.QueuePointerMove({15, 25});
    harness.Step();
    EXPECT_FALSE(input.PointerDown()) << "down lasts one frame";
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), engine::Vector2(15, 25));
    input.QueuePointerUp({16, 26});
    input.QueueBackKey();
    harness.Step();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.BackKeyDown());
    // A frame with nothing queued is enough to clear the one-frame flags.
    harness.Step();
    EXPECT_FALSE(input.PointerUp());
    EXPECT_FALSE(input.BackKeyDown());
}

TEST(InputTest, TapWithinOneFrameKeepsItsOrderAndASecondFingerIsIgnored) {
    engine::HeadlessHarness harness;
    engine::Input& input = engine::Input::Current();
    input.QueuePointerDown({1, 1});
    input.QueuePointerDown({50, 50});
    input.QueuePointerUp({2, 2});
    input.QueuePointerUp({3, 3});
    harness.Step();
    // Four queued events leave two: the second down comes while the pointer is already held, and
    // the second up comes after it was released.
    ASSERT_EQ(input.PointerEvents().size(), 2u);
    EXPECT_EQ(input.PointerEvents()[0].phase, engine::PointerPhase::Down);
    EXPECT_EQ(input.PointerEvents()[0].position, engine::Vector2(1, 1));
    EXPECT_EQ(input.PointerEvents()[1].phase, engine::PointerPhase::Up);
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    // Held is already false when the frame begins, so code that polls only this would miss a quick
    // tap; the down and up flags still show it.
    EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
