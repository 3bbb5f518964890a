// The safe-area panel: anchors from the device's safe area, nothing changed when the safe area
// is the whole screen.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The anchors are inset from every edge, so a panel left alone (0.1, 0.2) cannot be mistaken for
// one stretched to the screen edges. The zero size delta makes the rect exactly the anchor box.
RectTransform& StretchedPanel(engine::Canvas& canvas) {
    RectTransform& panel = RectTransform::Create("SafeArea", canvas.GetTransform());
    panel.SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    panel.SetSizeDelta({0, 0});
    return panel;
}

TEST(SafeAreaPanelTest, AnchorsFollowTheSafeAreaInsets) {
    uitest::UiTestScene scene(1080, 2400);
    // The top inset comes first, then the bottom: the lower anchor is 60 / 2400 and the upper
    // (2400 - 120) / 2400 = 2280 / 2400.
    engine::Screen::SetSafeAreaInsets(120, 60);
    engine::Canvas& canvas = scene.MakeCanvas();
    RectTransform& panel = StretchedPanel(canvas);
    // No frame is stepped afterwards: on an active object the anchors must change within this
    // call.
    panel.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.0f, 60.0f / 2400.0f}));
    EXPECT_EQ(panel.AnchorMax(), (Vector2{1.0f, 2280.0f / 2400.0f}));
    auto corners = panel.GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 60.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 2280.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1080.0f, 1e-3f);
}

TEST(SafeAreaPanelTest, FullScreenSafeAreaChangesNothing) {
    // No insets are set, so this test needs a screen without leftovers from another test.
    uitest::UiTestScene scene(1080, 1920);
    engine::Canvas& canvas = scene.MakeCanvas();
    RectTransform& panel = StretchedPanel(canvas);
    panel.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.1f, 0.2f}));
    EXPECT_EQ(panel.AnchorMax(), (Vector2{0.9f, 0.8f}));
}

TEST(SafeAreaPanelTest, AppliesWhenItsObjectFirstWakes) {
    uitest::UiTestScene scene(1080, 2400);
    engine::Screen::SetSafeAreaInsets(0, 240);
    engine::Canvas& canvas = scene.MakeCanvas();
    RectTransform& panel = StretchedPanel(canvas);
    // Must come before AddComponent, otherwise the component would wake at once and the unchanged
    // anchors below could not be seen.
    panel.GetGameObject().SetActive(false);
    panel.GetGameObject().AddComponent<engine::SafeAreaPanel>();
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.1f, 0.2f}));
    panel.GetGameObject().SetActive(true);
    EXPECT_EQ(panel.AnchorMin(), (Vector2{0.0f, 0.1f}));
    EXPECT_EQ(panel.AnchorMax(), (Vector2{1.0f, 1.0f}));
}

}  // namespace
