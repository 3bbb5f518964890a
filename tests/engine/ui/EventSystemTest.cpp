// Pointer routing: the top-most target takes the pointer, a click needs down and up on the same
// object, canvas groups let the pointer through or disable buttons, a transparent shield
// swallows everything, and the 3D play area learns whether the UI took the press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

// Checks which object gets each pointer event, and in what order. A Recorder writes its object's
// name and the event into a log that the fixture owns, and Target puts one on each image it makes.
// Because the recorders share that log, a test can compare the order of events across objects as
// well as count them. Tests send touches at offsets from CENTRE and run frames so that the event
// system handles them.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) { log_.push_back(Name() + ":" + what); }
    std::vector<std::string>& log_;
};

class EventSystemTest : public ::testing::Test {
protected:
    // A 200 x 200 recording target centred `x` units right of the screen centre.
    engine::Image& Target(engine::Component& parent, const std::string& name, float x) {
        engine::Image& image = uitest::UiTestScene::ImageAt(parent, name, {x, 0}, {200, 200});
        image.GetGameObject().AddComponent<Recorder>(log_);
        return image;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log_.begin(), log_.end(), entry)); }
    // Reads the flag from the input state and not from the event system, since code outside the UI
    // looks there.
    bool OverUi() const { return engine::Input::Current().PointerOverUi(); }

    static constexpr Vector2 CENTRE{540, 960};
    uitest::UiTestScene scene_;
    engine::EventSystem& events_ = scene_.MakeEventSystem();
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    std::vector<std::string> log_;
};

TEST_F(EventSystemTest, TopMostTargetTakesThePointer) {
    Target(canvas_, "A", 0);
    Target(canvas_, "B", 100);
    // A covers -100 to 100 and B covers 0 to 200, so 60 lies in both and the later-made B wins. At
    // -80 there is just A.
    scene_.Tap(CENTRE + Vector2{60, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
    log_.clear();
    scene_.Tap(CENTRE + Vector2{-80, 0});
    EXPECT_EQ(Count("A:click"), 1);
    EXPECT_EQ(Count("B:down"), 0);

    // A canvas with a higher sorting order is above, whenever it was made.
    engine::Canvas& popup = scene_.MakeCanvas("Popup", -1);
    Target(popup, "Under", 0);
    canvas_.SetSortingOrder(-5);
    // Order 3 against -5 puts the popup in front, and Under covers the same 200 units as A, so the
    // tap at -80 now goes to Under.
    popup.SetSortingOrder(3);
    log_.clear();
    scene_.Tap(CENTRE + Vector2{-80, 0});
    EXPECT_EQ(Count("Under:click"), 1);
    EXPECT_EQ(Count("A:down"), 0);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameObject) {
    Target(canvas_, "A", -300);
    Target(canvas_, "B", 300);
    scene_.Down(CENTRE + Vector2{-300, 0});
    scene_.Step();
    scene_.Move(CENTRE + Vector2{300, 0});
    scene_.Step();
    scene_.Up(CENTRE + Vector2{300, 0});
    scene_.Step();
    // The move is handled before the release, so A:exit and B:enter come before A:up. The release
    // goes to A, which took the press, and B gets neither an up nor a click.
    EXPECT_EQ(log_, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));

    // Away and back again still clicks.
    log_.clear();
    scene_.Down(CENTRE + Vector2{-300, 0});
    // CENTRE is in the gap between A, which ends at -200, and B, which begins at 200, so the
    // pointer is over neither before it returns.
    scene_.Move(CENTRE);
    scene_.Move(CENTRE + Vector2{-290, 10});
    scene_.Up(CENTRE + Vector2{-290, 10});
    scene_.Step();
    EXPECT_EQ(Count("A:click"), 1);
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    Target(canvas_, "A", 0);
    engine::Image& cover = Target(canvas_, "Cover", 0);
    auto& group = cover.GetGameObject().AddComponent<engine::CanvasGroup>();
    // Cover was made after A in the same place, so it would take the tap if its group did not let
    // the pointer through.
    group.SetBlocksRaycasts(false);
    scene_.Tap(CENTRE);
    EXPECT_EQ(Count("A:click"), 1);
    EXPECT_EQ(Count("Cover:down"), 0);

    group.SetBlocksRaycasts(true);
    scene_.Tap(CENTRE);
    EXPECT_EQ(Count("Cover:click"), 1);
    EXPECT_EQ(Count("A:click"), 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsGetThePressButDoNotClick) {
    engine::Image& face = uitest::UiTestScene::ImageAt(canvas_, "Play", {0, 0}, {300, 120});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    // Sits on the same object as the button, which shows whether a press arrives even when the
    // button does not act on it.
    face.GetGameObject().AddComponent<Recorder>(log_);
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });

    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    // One press from each tap: the second was delivered although the button was disabled and its
    // click count stayed at 1.
    EXPECT_EQ(Count("Play:down"), 2);
    EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Disabled);

    button.SetInteractable(true);
    auto& group = canvas_.GetGameObject().AddComponent<engine::CanvasGroup>();
    // The button's own flag is on again here, so it is the group on the canvas above that stops
    // the click.
    group.SetInteractable(false);
    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsInteractable());
    group.SetInteractable(true);
    scene_.Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, TransparentShieldSwallowsEveryTouch) {
    Target(canvas_, "A", 0);
    engine::RectTransform& shield = engine::RectTransform::Create("Shield", canvas_.GetTransform());
    // Anchors in opposite corners with no extra size stretch the shield over the whole canvas.
    shield.SetAnchors({0, 0}, {1, 1});
    shield.SetSizeDelta({0, 0});
    // An alpha of 0 makes the image invisible, but it still counts as a raycast target.
    shield.GetGameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    scene_.Tap(CENTRE);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(OverUi());
    EXPECT_TRUE(events_.IsPointerOverGameObject());
    EXPECT_EQ(events_.RaycastTop(CENTRE), &shield.GetGameObject());

    shield.GetGameObject().SetActive(false);
    scene_.Tap(CENTRE);
    EXPECT_EQ(Count("A:click"), 1);
    // Many points at once see what one point at a time sees.
    const std::vector<Vector2> points{CENTRE, CENTRE + Vector2{400, 600}, {-10, -10}};
    const std::vector<engine::GameObject*> tops = events_.RaycastTop(points);
    // Stops the test on a wrong count, because the lines below index both lists with the same i.
    ASSERT_EQ(tops.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(tops[i], events_.RaycastTop(points[i])) << i;
    EXPECT_NE(tops[0], nullptr);
    // (-10, -10) is outside the screen, so nothing is hit and the entry is null, while the list
    // still has one entry per point.
    EXPECT_EQ(tops[2], nullptr);
}

TEST_F(EventSystemTest, PointerOverUiIsSetForPressesThatHitTheUi) {
    Target(canvas_, "A", 0);
    scene_.Tap(CENTRE + Vector2{400, 600});
    EXPECT_FALSE(OverUi());
    scene_.Down(CENTRE);
    scene_.Step();
    EXPECT_TRUE(OverUi());
    // The release over nothing still belongs to the press that hit the UI.
    scene_.Up(CENTRE + Vector2{400, 600});
    scene_.Step(3);
    // The flag outlasts the release by several frames. It is the next press, on an empty spot,
    // that clears it.
    EXPECT_TRUE(OverUi());
    scene_.Down(CENTRE + Vector2{400, 600});
    scene_.Step();
    EXPECT_FALSE(OverUi());
}

TEST_F(EventSystemTest, MasksInactiveObjectsAndNonTargetsAreNotHit) {
    engine::RectTransform& viewport = uitest::UiTestScene::Child(canvas_, "Viewport", {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    engine::Image& wide = Target(viewport, "Wide", 0);
    wide.GetRectTransform().SetSizeDelta({600, 100});
    // The image reaches 300 units to each side, but the mask shows only 100. A tap at 250 is on
    // the image and outside the mask, so it must miss; the one at 50 is inside both.
    scene_.Tap(CENTRE + Vector2{250, 0});
    EXPECT_TRUE(log_.empty());
    scene_.Tap(CENTRE + Vector2{50, 0});
    EXPECT_EQ(Count("Wide:click"), 1);

    // Each obstacle is removed before the next is set up, so every miss has a single cause. The
    // click count stays at 1 through all three taps.
    wide.SetRaycastTarget(false);
    scene_.Tap(CENTRE);
    wide.SetRaycastTarget(true);
    canvas_.SetEnabled(false);
    scene_.Tap(CENTRE);
    canvas_.SetEnabled(true);
    viewport.GetGameObject().SetActive(false);
    scene_.Tap(CENTRE);
    EXPECT_EQ(Count("Wide:click"), 1);
    EXPECT_FALSE(OverUi());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndButtonsTintOnPress) {
    engine::Image& face = uitest::UiTestScene::ImageAt(canvas_, "Button", {0, 0}, {300, 120});
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    // The label covers the button; its hits go to the button.
    uitest::UiTestScene::ImageAt(face, "Label", {0, 0}, {200, 80});

    scene_.Down(CENTRE);
    scene_.Step();
    // The label is on top and has no press handler, so the hit is passed up to the button on its
    // parent.
    EXPECT_TRUE(button.IsPressed());
    // The tint changes over several frames, so twelve are run before it is compared with the
    // pressed colour, and again after the release before it is back at 1.
    scene_.Step(12);
    engine::Color pressed = button.Colors().pressedColor;
    EXPECT_NEAR(face.CurrentTint().r, pressed.r, 1e-4f);
    scene_.Up(CENTRE);
    scene_.Step(12);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(face.CurrentTint().r, 1.0f, 1e-4f);
}

}  // namespace
