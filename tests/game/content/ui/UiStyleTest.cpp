// The widget kit driven as a player would: styled buttons sink while held, click on release
// and take the disabled look when not interactable; progress bars fill their track.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/UiTestScene.h"
#include "game/content/ui/UiStyle.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Builds widgets through UiStyle on a fresh test scene and judges them by what shows: screen
// rectangles, colours and the reported state. Each test adds a child to the shared canvas, lets
// UiStyle dress it, and then finds the built parts by name. Pointer input goes in at CENTRE, where
// a child placed at offset {0, 0} lies, and travels through the scene to the button's listeners.
// Held input and fill changes are followed by a Step before anything is measured.
class UiStyleTest : public ::testing::Test {
protected:
    static constexpr Vector2 CENTRE{540, 960};

    static RectTransform& Part(RectTransform& rect, const char* name) {
        engine::Transform* found = rect.GetTransform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return RectTransform::Of(found->GetGameObject());
    }

    // Declared before events_ and canvas_ because their initialisers call into it; members are
    // built in declaration order.
    uitest::UiTestScene scene_;
    engine::EventSystem& events_ = scene_.MakeEventSystem();
    engine::Canvas& canvas_ = scene_.MakeCanvas();
};

TEST_F(UiStyleTest, ButtonSinksWhileHeldAndClicksOnRelease) {
    RectTransform& rect = uitest::UiTestScene::Child(canvas_, "Play", {0, 0}, {300, 120});
    StyledButton& button = UiStyle::Button(rect, ButtonKind::Primary, "Play", "play");
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    RectTransform& face = Part(rect, "Face");
    // Taken before the press, as the resting height that both later comparisons use.
    float raised = uitest::ScreenRect(face).y;
    engine::Color normalTop = Part(rect, "Face").GetGameObject().GetComponent<engine::Shape>()->GetColor();

    scene_.Down(CENTRE);
    scene_.Step();
    EXPECT_EQ(button.ShownState(), engine::SelectionState::Pressed);
    // Screen y grows upward, so a sunk face has a smaller y. Half of LIP is the least drop that
    // counts, which leaves the exact depth free.
    EXPECT_LT(uitest::ScreenRect(face).y, raised - StyledButton::LIP * 0.5f);
    EXPECT_LT(face.GetGameObject().GetComponent<engine::Shape>()->GetColor().g, normalTop.g);
    // The press alone must not fire the listener; the count moves only after Up.
    EXPECT_EQ(clicks, 0);

    scene_.Up(CENTRE);
    scene_.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(uitest::ScreenRect(face).y, raised);
}

TEST_F(UiStyleTest, DisabledButtonsTakeTheGreyLookAndNoTaps) {
    struct Case {
        ButtonKind kind;
        bool turnedOff;
    };
    // Two routes to the same look: a button built as Disabled, and a Red one switched off after it
    // was built.
    const std::vector<Case> cases = {{ButtonKind::Disabled, false}, {ButtonKind::Red, true}};
    for (const Case& c : cases) {
        RectTransform& rect = uitest::UiTestScene::Child(canvas_, "Quit", {0, 0}, {300, 120});
        StyledButton& button = UiStyle::Button(rect, c.kind, "Quit");
        if (c.turnedOff) button.SetInteractable(false);
        int clicks = 0;
        button.onClick.AddListener([&clicks] { ++clicks; });
        scene_.Tap(CENTRE);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(button.ShownState(), engine::SelectionState::Disabled);
        EXPECT_EQ(button.ShownLook().top, UiStyle::DISABLED_BUTTON.top);
        EXPECT_EQ(Part(rect, "Face").GetGameObject().GetComponent<engine::Shape>()->GetColor(),
                  UiStyle::DISABLED_BUTTON.top);
        // Both cases place their button on the same spot, so the first must be gone at once or it
        // could take part in the next tap. It also ends the listener before the local counter it
        // refers to goes out of scope.
        engine::DestroyImmediate(rect.GetGameObject());
    }
}

TEST_F(UiStyleTest, ProgressBarFillSpansItsPartOfTheTrackButStaysRound) {
    // A 1000 x 60 track with the fill inset 6 on each side: 988 wide, 48 high inside.
    struct Case {
        float fill;
        float width;
        bool shown;
    };
    // Half of 988 is 494, and 1.7 is clamped to 1, giving the full 988. A fill of 0.01 would be
    // 9.88 wide, so it is raised to the 48 height to keep the ends round. At zero or below the
    // fill is hidden but still keeps the 48 width.
    const std::vector<Case> cases = {
        {0.5f, 494.0f, true}, {1.7f, 988.0f, true}, {0.01f, 48.0f, true}, {0.0f, 48.0f, false}, {-1.0f, 48.0f, false}};
    RectTransform& rect = uitest::UiTestScene::Child(canvas_, "Bar", {0, 0}, {1000, 60});
    UiProgressBar& bar = UiStyle::ProgressBar(rect, 0.0f, UiStyle::GREEN_BAR, "star", "0/10");
    RectTransform& fill = Part(rect, "Fill");
    for (const Case& c : cases) {
        bar.SetFill(c.fill);
        scene_.Step();
        EXPECT_FLOAT_EQ(bar.Fill(), std::clamp(c.fill, 0.0f, 1.0f)) << c.fill;
        EXPECT_EQ(fill.GetGameObject().ActiveSelf(), c.shown) << c.fill;
        EXPECT_NEAR(fill.Size().x, c.width, 0.01f) << c.fill;
        // The left edge stays at the inset of 6 whatever the fill, so the bar grows to the right
        // only.
        EXPECT_NEAR(uitest::ScreenRect(fill).x, uitest::ScreenRect(rect).x + 6.0f, 0.01f) << c.fill;
    }
}

}  // namespace
