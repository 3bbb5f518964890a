/*
 * Checks that outline width and colour tweens reach their end values, can be found and killed
 * through the outline they act on, and end when its object is destroyed. The harness advances time
 * in fixed amounts, with no real waiting.
 */
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/render/OutlineTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TEST(OutlineTest, WidthAndColourTweenToTheirEnds) {
    HeadlessHarness harness;
    Outline& outline = GameObject::Create("Object").AddComponent<Outline>();
    outline.width = 0.0f;
    outline.color = Color::Black();
    DoOutlineWidth(outline, 6.0f, 0.1f);
    DoOutlineColor(outline, Color(0.0f, 0.5f, 1.0f, 1.0f), 0.2f);
    harness.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(outline.width, 6.0f);
    // Half of the 0.2 seconds has passed. The wide limits leave room for different easing curves.
    EXPECT_GT(outline.color.b, 0.2f);
    EXPECT_LT(outline.color.b, 0.9f);
    harness.StepSeconds(0.15);
    EXPECT_EQ(outline.color, Color(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST(OutlineTest, TweensTargetTheOutlineAndDieWithIt) {
    HeadlessHarness harness;
    GameObject& object = GameObject::Create("Object");
    Outline& outline = object.AddComponent<Outline>();
    DoOutlineWidth(outline, 0.0f, 1.0f);
    harness.Step();
    EXPECT_TRUE(harness.GetEngine().Tweens().IsTweeningTarget(TweenTargetOf(outline)));
    EXPECT_EQ(harness.GetEngine().Tweens().KillTarget(outline), 1);
    DoOutlineWidth(outline, 0.0f, 1.0f);
    harness.Step();
    // The tween still has most of its second to run. Stepping past its end shows that nothing goes
    // on updating the destroyed outline.
    DestroyImmediate(object);
    harness.StepSeconds(1.2);
    EXPECT_EQ(harness.GetEngine().Tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
