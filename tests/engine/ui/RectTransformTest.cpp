// Rect transform math: anchors, pivot, size delta, offsets, nesting with scale and rotation,
// and the Transform kept on the pivot in screen pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares rects with corner positions worked out by hand on a 1080 x 1920 canvas, where one unit
// is one pixel and y points up. Tests set anchors, pivot, size and position, then read back world
// corners, offsets or the pivot's screen position. Later tests add a scaled, rotated or resized
// parent and check that a Transform and its RectTransform stay in step whichever of them is moved.
// Points are compared per axis within a small tolerance.
void ExpectPoint(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class RectTransformTest : public ::testing::Test {
protected:
    uitest::UiTestScene scene_;
    // Made from scene_, so it has to be declared after it.
    engine::Canvas& canvas_ = scene_.MakeCanvas();
};

// The first five vectors are inputs and the last two the expected result; the other two corners
// are derived from these, as the rects are not rotated.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    // Screen corners on a 1080 x 1920 canvas at scale 1.
    Vector2 bottomLeft;
    Vector2 topRight;
};

TEST_F(RectTransformTest, PlacesRectsFromAnchorsPivotAndSize) {
    // Size is the anchor span times the parent size plus sizeDelta. The pivot sits at the anchor
    // point plus anchoredPosition. In the first case the pivot is at 540 + 10 = 550 and half of
    // 100 lies to its left, giving 500; in the second the width is 1080 - 40 = 1040 about 540,
    // giving 20..1060.
    const std::vector<PlacementCase> cases = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {500, 955}, {600, 1005}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30}, {1060, 1890}},
        {"stretched, offset centre", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 5}, {-40, -60}, {10, 35}, {1050, 1895}},
        {"top-left pinned", {0, 1}, {0, 1}, {0, 1}, {15, -25}, {200, 100}, {15, 1795}, {215, 1895}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-100, 80}, {50, 100}, {1030, 180}},
        {"pivot at top-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 40}, {440, 920}, {540, 960}},
        {"quarter anchors", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {270, 480}, {810, 1440}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = RectTransform::Create(c.name, canvas_.GetTransform());
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom
        // right.
        auto corners = rect.GetWorldCorners();
        ExpectPoint(corners[0], c.bottomLeft);
        ExpectPoint(corners[1], {c.bottomLeft.x, c.topRight.y});
        ExpectPoint(corners[2], c.topRight);
        ExpectPoint(corners[3], {c.topRight.x, c.bottomLeft.y});
        EXPECT_NEAR(rect.GetRect().width, c.topRight.x - c.bottomLeft.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheParentsScaleAndRotation) {
    RectTransform& parent = uitest::UiTestScene::Child(canvas_, "Parent", {0, 0}, {400, 400});
    // The scale doubles the parent on screen without changing its size, so it covers x 140..940
    // and y 560..1360, and the child's 50 units become 100 px.
    parent.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& child = uitest::UiTestScene::Child(parent, "Child", {0, 0}, {50, 50}, {1, 1});
    child.SetPivot({1, 1});
    // The parent spans 800 px around the screen centre; the child hangs in its top-right corner.
    auto corners = child.GetWorldCorners();
    ExpectPoint(corners[2], {940, 1360});
    ExpectPoint(corners[0], {840, 1260});

    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn counter-clockwise takes the top-right corner to the top-left.
    corners = child.GetWorldCorners();
    ExpectPoint(corners[2], {140, 1360});
    // The child's pivot is its own top-right corner, so the screen position must equal corner 2
    // even when rotated.
    ExpectPoint(child.ScreenPosition(), {140, 1360});
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsMatchTheirDefinitions) {
    RectTransform& rect = RectTransform::Create("Stretch", canvas_.GetTransform());
    rect.SetAnchors({0, 0}, {1, 1});
    // Offsets are the distances of the rect's corners from their anchors, so a negative maximum
    // pulls the top-right corner inwards.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // Size delta is offsetMax - offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    ExpectPoint(rect.SizeDelta(), {-40, -60});
    // With a centred pivot this is the midpoint of the two offsets: (10 - 30) / 2 = -10 and (20 -
    // 40) / 2 = -10.
    ExpectPoint(rect.AnchoredPosition(), {-10, -10});
    ExpectPoint(rect.OffsetMin(), {10, 20});
    ExpectPoint(rect.OffsetMax(), {-30, -40});
    auto corners = rect.GetWorldCorners();
    ExpectPoint(corners[0], {10, 20});
    ExpectPoint(corners[2], {1050, 1880});

    RectTransform& band = RectTransform::Create("Band", canvas_.GetTransform());
    band.SetAnchors({0.25f, 0}, {0.75f, 1});
    // The anchors already span half of 1080, which is 540, so a width of 600 needs a size delta of
    // only 60.
    band.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 600);
    EXPECT_NEAR(band.SizeDelta().x, 60, 1e-3f);
    EXPECT_NEAR(band.GetRect().width, 600, 1e-3f);
}

TEST_F(RectTransformTest, TransformTracksThePivotInScreenPixelsBothWays) {
    RectTransform& parent = uitest::UiTestScene::Child(canvas_, "Parent", {100, 0}, {400, 400});
    // The rotation makes the parent's axes differ from the screen's, so mixing up local and screen
    // units would show in the checks below.
    parent.GetTransform().SetLocalEulerAngles({0, 0, 30});
    RectTransform& child = uitest::UiTestScene::Child(parent, "Child", {50, -20}, {10, 10}, {0, 1});
    engine::UiRenderer ui;
    ui.BuildMesh();

    Vector3 world = child.GetTransform().Position();
    ExpectPoint({world.x, world.y}, child.ScreenPosition());

    // Moving the Transform (as a move tween does) moves the anchored position with it.
    Vector2 before = child.AnchoredPosition();
    Vector3 local = child.GetTransform().LocalPosition();
    child.GetTransform().SetLocalPosition({local.x + 7, local.y - 3, local.z});
    // Both positions are measured along the parent's axes, so the same (7, -3) appears in each
    // despite the 30 degree turn.
    ExpectPoint(child.AnchoredPosition(), before + Vector2{7, -3});

    // Now in the other space: a world position is a screen pixel position, and it can be set from
    // either side.
    child.GetTransform().SetPosition({300, 400, 0});
    ExpectPoint(child.ScreenPosition(), {300, 400});
    child.SetScreenPosition({320, 410});
    Vector3 moved = child.GetTransform().Position();
    ExpectPoint({moved.x, moved.y}, {320, 410});
}

TEST_F(RectTransformTest, ResizedParentMovesTheChildButKeepsItsAnchoredPosition) {
    RectTransform& parent = uitest::UiTestScene::Child(canvas_, "Parent", {0, 0}, {400, 200});
    RectTransform& child = uitest::UiTestScene::Child(parent, "Child", {10, 10}, {20, 20}, {1, 1});
    // The child is anchored to the parent's top-right corner, which moves right by 100 as the
    // parent widens about its centre.
    parent.SetSizeDelta({600, 200});
    ExpectPoint(child.AnchoredPosition(), {10, 10});
    // Canvas centre plus half the parent's new size plus the child's offset: x 850, y 1070.
    ExpectPoint(child.ScreenPosition(), {540 + 300 + 10, 960 + 100 + 10});
}

}  // namespace
