// Scroll views driven by a finger over stepped frames: dragging, gliding on and slowing down,
// clamped and elastic ends, the normalised position, and taps versus drags on buttons inside.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::ScrollMovementType;
using engine::ScrollRect;
using engine::Vector2;

// The list is 1800 high in a 600 viewport, which leaves 1800 - 600 = 1200 units to scroll. The
// tests read every position against that range: 0 shows the top of the list, 1200 its bottom.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        // A 400 x 600 viewport on the screen centre holding an 1800 high list, pinned to its top.
        engine::Image& background = uitest::UiTestScene::ImageAt(canvas_, "Scroll", {0, 0}, {400, 600});
        background.GetGameObject().AddComponent<engine::RectMask2D>();
        content_ = &engine::RectTransform::Create("Content", background.GetTransform());
        // Both anchors lie on the top edge, so the height comes from the size delta alone (1800),
        // while the width stretches with the viewport and a delta of 0 gives 400.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 1800});
        content_->SetAnchoredPosition({0, 0});
        scroll_ = &background.GetGameObject().AddComponent<ScrollRect>();
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->SetMovementType(ScrollMovementType::Clamped);
        scene_.Step();
    }

    // Drags from `from` by `by` in `steps` frames, then releases (unless told not to).
    void Drag(Vector2 from, Vector2 by, int steps, bool release = true) {
        // The press gets a frame of its own, so the event system sees a finger down at rest before
        // it sees it move.
        scene_.Down(from);
        scene_.Step();
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, not added to the last one, so the final
            // step has the factor 1 and lands on `from + by`. The release there adds no movement.
            scene_.Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            scene_.Step();
        }
        if (!release) return;
        scene_.Up(from + by);
        scene_.Step();
    }

    // Grows as the content moves up, so a finger moving up the screen raises it.
    float Y() const { return content_->AnchoredPosition().y; }

    static constexpr Vector2 CENTRE{540, 960};
    uitest::UiTestScene scene_;
    // `scene_` has to be declared above this and `canvas_`: members initialise in declaration
    // order and both call it. The constructor body runs after them all.
    engine::EventSystem& events_ = scene_.MakeEventSystem();
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    engine::RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentThenItGlidesAndStops) {
    scroll_->SetInertia(false);
    // 300 px over 15 frames is 20 px a frame. The first move is used up by the threshold and the
    // other 14 carry the content 14 x 20 = 280.
    Drag(CENTRE + Vector2{0, -150}, {0, 300}, 15);
    // The drag starts where the finger crossed the threshold (20 px into the move).
    EXPECT_NEAR(Y(), 280.0f, 0.5f);
    scene_.Step(30);
    EXPECT_NEAR(Y(), 280.0f, 0.5f);

    scroll_->SetInertia(true);
    float before = Y();
    // The finger stays down so that the distance can be checked before any glide adds to it. The
    // content starts near 280 and reaches about 560, well short of the end at 1200, so the glide
    // has room.
    Drag(CENTRE + Vector2{0, -150}, {0, 300}, 15, false);
    EXPECT_NEAR(Y() - before, 280.0f, 0.5f);
    scene_.Up(CENTRE + Vector2{0, 150});
    scene_.Step();
    float released = Y();
    float speed = scroll_->Velocity().y;
    EXPECT_GT(speed, 500.0f);
    float last = released;
    // While gliding, the content may not turn back and its speed may not rise from one frame to
    // the next.
    for (int i = 0; i < 30; ++i) {
        scene_.Step();
        EXPECT_GE(Y(), last);
        EXPECT_LE(scroll_->Velocity().y, speed);
        speed = scroll_->Velocity().y;
        last = Y();
    }
    EXPECT_GT(Y(), released + 100.0f);
    scene_.Harness().StepSeconds(5.0);
    // Compared exactly, not nearly: the speed has to reach zero, or the content would go on
    // creeping and the equal positions ten frames later would fail.
    EXPECT_EQ(scroll_->Velocity().y, 0.0f);
    float rest = Y();
    scene_.Step(10);
    EXPECT_EQ(Y(), rest);
    EXPECT_LE(rest, 1200.0f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    // The content already rests at its top, so pulling it down must leave it at 0.
    Drag(CENTRE, {0, -200}, 10);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    // Flung far past the bottom end, it stops there.
    for (int i = 0; i < 4; ++i) Drag(CENTRE + Vector2{0, -250}, {0, 500}, 5);
    scene_.Harness().StepSeconds(3.0);
    EXPECT_NEAR(Y(), 1200.0f, 1e-2f);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastItsEndAndSpringsBack) {
    scroll_->SetMovementType(ScrollMovementType::Elastic);
    scene_.Down(CENTRE);
    scene_.Step();
    for (int i = 1; i <= 10; ++i) {
        scene_.Move(CENTRE + Vector2{0, -20.0f * static_cast<float>(i)});
        scene_.Step();
    }
    // Pulled 190 px past the top, it shows less.
    EXPECT_LT(Y(), -20.0f);
    // The two bounds together show that the content passed its end but moved less than the finger
    // did.
    EXPECT_GT(Y(), -190.0f);
    scene_.Up(CENTRE + Vector2{0, -200});
    scene_.Step();
    scene_.Harness().StepSeconds(1.0);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 1200.0f, 1e-3f);
    // The normalised value runs against Y: 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25)
    // x 1200 = 900.
    scroll_->SetNormalizedPosition({0.0f, 0.25f});
    EXPECT_NEAR(Y(), 900.0f, 1e-3f);
    EXPECT_NEAR(scroll_->NormalizedPosition().y, 0.25f, 1e-4f);
    EXPECT_EQ(scroll_->ContentSize(), (Vector2{400, 1800}));
    EXPECT_EQ(scroll_->ViewportSize(), (Vector2{400, 600}));

    int changes = 0;
    // Added after the earlier position changes, so that the count covers just the one that
    // follows.
    scroll_->onValueChanged.AddListener([&changes](Vector2) { ++changes; });
    scroll_->SetVerticalNormalizedPosition(0.5f);
    scene_.Step();
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollRectTest, TapsClickButtonsInsideButDragsDoNot) {
    engine::Image& face = uitest::UiTestScene::ImageAt(*content_, "Item", {0, -100}, {300, 150});
    // Changing the anchors changes what the anchored position is measured from, so the position is
    // set again afterwards. The item's centre then lies 100 below the content's top edge.
    face.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    face.GetRectTransform().SetAnchoredPosition({0, -100});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    // Screen position of the item's centre: the viewport's top edge is at 960 + 300, and the item
    // hangs 100 below it.
    Vector2 onItem{540, 960 + 300 - 100};
    scene_.Tap(onItem);
    EXPECT_EQ(clicks, 1);

    // Released over the button again, but the drag took the press.
    Drag(onItem, {0, 60}, 6);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 40.0f);
    // The content followed the finger, so the release point is still on the button. That rules out
    // a missed target as the reason for the absent click.
    EXPECT_TRUE(face.GetRectTransform().ContainsScreenPoint(onItem + Vector2{0, 60}));
    EXPECT_FALSE(button.IsPointerDown());
}

}  // namespace
