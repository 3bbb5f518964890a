// CustomBaseButton: the press look and feedback while interactable, the darker look and no
// feedback while not, the drag off and back, and the press report to analytics.
#include "game/screens/CustomBaseButton.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/ui/Image.h"
#include "game/screens/ButtonStage.h"
#include "support/LogCapture.h"

namespace {

using buttonstage::ButtonStage;

// Presses a CustomBaseButton through the engine's input and checks its label colour, its scale,
// the feedback it gives and what it reports to analytics. The fixture enables the colour tint and
// gives the button a name before the first frame. Looks change by fading, so tests call Settle
// before comparing colours or scales.
constexpr engine::Color LABEL{1.0f, 0.5f, 0.25f, 1.0f};
constexpr engine::Color LABEL_DARK{0.6f, 0.3f, 0.15f, 1.0f};

class CustomBaseButtonTest : public ::testing::Test {
protected:
    CustomBaseButtonTest()
        : button_(stage_.Add<CustomBaseButton>("Shop")), label_(stage_.Child(button_.GetGameObject(), "Label")) {
        label_.SetColor(LABEL);
        button_.enableColorTint = true;
        button_.buttonName = "shop";
    }

    // Past the button's fades.
    void Settle() { stage_.StepSeconds(button_.Colors().fadeDuration * 3.0); }
    float Scale() const { return button_.GetTransform().LocalScale().x; }

    ButtonStage stage_;
    CustomBaseButton& button_;
    engine::Image& label_;
};

void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(CustomBaseButtonTest, APressDarkensShrinksAndGivesFeedbackTheReleaseUndoesIt) {
    stage_.Step();
    stage_.Down();
    Settle();
    EXPECT_EQ(stage_.Played("Button2"), 1);
    EXPECT_EQ(stage_.Haptics(), 1);
    ExpectColor(label_.GetColor(), LABEL_DARK);
    EXPECT_NEAR(Scale(), CustomBaseButton::PRESSED_SCALE, 1e-4f);
    stage_.Up();
    Settle();
    ExpectColor(label_.GetColor(), LABEL);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(CustomBaseButtonTest, ADisabledButtonLooksDarkerAndGivesNoFeedback) {
    // Disabled before the first frame, so the dark look has to appear without a press or a change
    // during play.
    button_.SetInteractable(false);
    stage_.Step();
    Settle();
    ExpectColor(label_.GetColor(), LABEL_DARK);
    stage_.Tap();
    Settle();
    EXPECT_EQ(stage_.Played("Button2"), 0);
    EXPECT_EQ(stage_.Haptics(), 0);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    ExpectColor(label_.GetColor(), LABEL_DARK);
    button_.SetInteractable(true);
    Settle();
    ExpectColor(label_.GetColor(), LABEL);
}

TEST_F(CustomBaseButtonTest, DraggingOffReleasesTheLookAndDraggingBackPressesAgain) {
    stage_.InstallAnalytics();
    stage_.Step();
    stage_.Down();
    stage_.Move(ButtonStage::OFF);
    Settle();
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    ExpectColor(label_.GetColor(), LABEL);
    // The recorder is installed before the press, so an empty list means that dragging off reports
    // nothing, not that there was nowhere to report to.
    EXPECT_TRUE(stage_.analytics.events.empty());
    stage_.Move(ButtonStage::ON);
    Settle();
    EXPECT_NEAR(Scale(), CustomBaseButton::PRESSED_SCALE, 1e-4f);
    // Coming back plays the sound again. The count covers effects still playing, so the first
    // two-second clip must outlast both Settle calls; a much longer fade would break this check.
    EXPECT_EQ(stage_.Played("Button2"), 2);
}

TEST_F(CustomBaseButtonTest, ACustomRestingScaleShrinksFromItself) {
    button_.customScaleSize = true;
    button_.initScaleSize = 1.5f;
    // The transform's scale is set to the same 1.5 as initScaleSize, so the button starts at the
    // resting size it returns to.
    button_.GetTransform().SetLocalScale(engine::Vector3::One() * 1.5f);
    stage_.Step();
    stage_.Down();
    Settle();
    EXPECT_NEAR(Scale(), 1.5f * CustomBaseButton::PRESSED_SCALE, 1e-4f);
    stage_.Up();
    Settle();
    EXPECT_NEAR(Scale(), 1.5f, 1e-4f);
}

// The first tap happens before a service is installed and is not kept for later, so only the
// second one is recorded. An empty name is refused with false and adds no event.
TEST_F(CustomBaseButtonTest, TheReleaseReportsTheNamedPressOnlyOnceAnalyticsIsUp) {
    stage_.Step();
    stage_.Tap();
    brimvale_test::RecordingMobileAnalytics& analytics = stage_.InstallAnalytics();
    stage_.Tap();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, "press_button");
    ASSERT_EQ(analytics.events[0].second.size(), 1u);
    EXPECT_EQ(analytics.events[0].second[0].name, "button_name_");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].second[0].value), "shop");
    EXPECT_FALSE(CustomBaseButton::ReportPress(""));
    EXPECT_EQ(analytics.events.size(), 1u);
}

// The log capture starts before the button exists, so a warning is caught whether it comes on
// creation or in the first frame. Its text ends with the object's name.
TEST(CustomBaseButtonNameTest, AButtonWithoutANameIsReported) {
    ButtonStage stage;
    test::LogCapture log;
    stage.Add<CustomBaseButton>("Nameless");
    stage.Step();
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "empty-nameNameless"), warnings.end());
}

}  // namespace
