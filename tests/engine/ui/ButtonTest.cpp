// Toggles and event triggers, tapped through the event system.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Vector2;

// Taps toggles, event triggers and buttons in a small UI scene and checks their state and how
// often their listeners ran. The fixture makes the scene first, since the event system and the
// canvas are references obtained from it. Tests place images around CENTRE, add the component
// under test to an image's object and send touches there. The teardown test builds its own scene,
// because its click destroys the event system and the canvas.
class ButtonTest : public ::testing::Test {
protected:
    static constexpr Vector2 CENTRE{540, 960};
    uitest::UiTestScene scene_;
    engine::EventSystem& events_ = scene_.MakeEventSystem();
    engine::Canvas& canvas_ = scene_.MakeCanvas();
};

TEST_F(ButtonTest, ToggleFlipsOnTapAndShowsItsCheckMark) {
    engine::Image& box = uitest::UiTestScene::ImageAt(canvas_, "Sound", {0, 0}, {120, 120});
    auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();
    engine::Image& check = uitest::UiTestScene::ImageAt(box, "Check", {0, 0}, {80, 80});
    // The mark lies over the middle of the box, where the tap lands, so it must not be a raycast
    // target itself.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });

    EXPECT_FLOAT_EQ(check.CurrentTint().a, 0.0f);
    scene_.Tap(CENTRE);
    // The mark's alpha is compared after ten frames, which gives it time to become fully visible.
    scene_.Step(10);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(check.CurrentTint().a, 1.0f);
    toggle.SetInteractable(false);
    scene_.Tap(CENTRE);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOnWithoutNotify(false);
    // One entry, from the first tap. Neither the tap on the disabled toggle nor the silent switch
    // back to off called the listener.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(ButtonTest, EventTriggerForwardsPressesButLeavesDragsToTheScrollView) {
    engine::Image& face = uitest::UiTestScene::ImageAt(canvas_, "Face", {0, 0}, {200, 200});
    auto& trigger = face.GetGameObject().AddComponent<engine::EventTrigger>();
    int downs = 0;
    int clicks = 0;
    trigger.AddListener(engine::EventTriggerType::PointerDown, [&downs](engine::PointerEventData&) { ++downs; });
    trigger.AddListener(engine::EventTriggerType::PointerClick, [&clicks](engine::PointerEventData&) { ++clicks; });
    scene_.Tap(CENTRE);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    scene_.Down(CENTRE);
    scene_.Step();
    // The press is still held. Had the trigger claimed the drag, it would stand here as
    // pointerDrag and keep a scroll view above it from scrolling.
    EXPECT_FALSE(events_.Pointer().pointerDrag);
}

}  // namespace

namespace {

// Run outside the scene's update pass (the event system is disabled and processed by hand), so
// only the UI's own guards are at work.
TEST_F(ButtonTest, ButtonFollowsTheCanvasGroupsAboveItAsTheyAndItsParentsChange) {
    engine::Image& panelA = uitest::UiTestScene::ImageAt(canvas_, "PanelA", {0, 0}, {400, 400});
    engine::Image& panelB = uitest::UiTestScene::ImageAt(canvas_, "PanelB", {0, 0}, {400, 400});
    engine::Image& face = uitest::UiTestScene::ImageAt(panelA, "Face", {0, 0}, {200, 200});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    auto& groupA = panelA.GetGameObject().AddComponent<engine::CanvasGroup>();
    // Runs a frame before reading the state, so group changes and deferred destruction from the
    // line before have taken effect.
    auto shown = [&] {
        scene_.Step();
        return button.CurrentSelectionState();
    };
    using engine::SelectionState;
    EXPECT_EQ(shown(), SelectionState::Normal);
    groupA.SetInteractable(false);
    EXPECT_EQ(shown(), SelectionState::Disabled);
    // Both panels have the same place and size, so the button stays under CENTRE for the taps
    // further down.
    face.GetTransform().SetParent(&panelB.GetTransform(), false);
    EXPECT_EQ(shown(), SelectionState::Normal) << "moved out from under the closed group";
    auto& groupB = panelB.GetGameObject().AddComponent<engine::CanvasGroup>();
    groupB.SetInteractable(false);
    EXPECT_EQ(shown(), SelectionState::Disabled);
    // Group B is still set to not interactable, but a disabled group no longer counts.
    groupB.SetEnabled(false);
    EXPECT_EQ(shown(), SelectionState::Normal);
    groupB.SetEnabled(true);
    auto& own = face.GetGameObject().AddComponent<engine::CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(shown(), SelectionState::Normal) << "a group that ignores its parents starts afresh";
    engine::Destroy(own);
    // With its own group gone, the button is under the closed group B again.
    EXPECT_EQ(shown(), SelectionState::Disabled);
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    groupB.SetInteractable(true);
    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTeardownTest, ClickThatDestroysTheEventSystemEndsThePassSafely) {
    uitest::UiTestScene scene;
    engine::EventSystem& events = scene.MakeEventSystem();
    events.SetEnabled(false);
    engine::Canvas& canvas = scene.MakeCanvas();
    engine::Image& face = uitest::UiTestScene::ImageAt(canvas, "Play", {0, 0}, {300, 150});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    engine::GameObject& system = events.GetGameObject();
    int later = 0;
    button.onClick.AddListener([&] {
        engine::DestroyImmediate(system);
        engine::DestroyImmediate(canvas.GetGameObject());
    });
    // Runs after the listener that destroys the button's canvas, so it must be skipped, and later
    // stays 0.
    button.onClick.AddListener([&later] { ++later; });
    scene.Down({540, 960});
    scene.Up({540, 960});
    // A second press queued behind the click, so input is still waiting when the event system
    // disappears in the middle of the pass.
    scene.Down({540, 960});
    scene.Step();
    events.Process();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(engine::EventSystem::Current(), nullptr);
    // One more frame must run with neither an event system nor a canvas left.
    scene.Step();
}

}  // namespace
