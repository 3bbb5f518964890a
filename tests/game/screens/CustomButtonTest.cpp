// The match pass library's CustomButton: its hooks, the face move and the 60 % darkening.
#include "game/screens/CustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/ButtonStage.h"
#include "support/LogCapture.h"

namespace {

using buttonstage::ButtonStage;
using DavoViziz::SupportLib::CustomButton;

// Presses a CustomButton through the stage's simulated input and checks what it calls and how its
// face looks. The hooks are static and shared by all buttons, so the fixture points them at a call
// list, where a test can read both which hooks ran and in what order. Position and tint are
// animated, so the tests let time pass before reading them.
class CustomButtonTest : public ::testing::Test {
protected:
    CustomButtonTest()
        : button_(stage_.Add<CustomButton>("Pass")), face_(stage_.Child(button_.GetGameObject(), "Face")) {
        button_.graphic = &face_;
        // Has to come before the hooks are set, as it would clear them again.
        SettableValues::ResetAll();
        CustomButton::values.OnPlaySoundButton = [this] { calls_.push_back("sound"); };
        CustomButton::values.OnPlaySoundButtonDisable = [this] { calls_.push_back("refused"); };
        CustomButton::values.OnVibrate = [this] { calls_.push_back("vibrate"); };
        stage_.Step();
    }
    // The hooks hold a pointer to this fixture, so they are cleared here, while calls_ still
    // exists.
    ~CustomButtonTest() override { SettableValues::ResetAll(); }

    float FaceY() const { return face_.GetRectTransform().AnchoredPosition().y; }

    // Declared before button_ and face_, which are made from it: members are initialised in
    // declaration order.
    ButtonStage stage_;
    CustomButton& button_;
    engine::Image& face_;
    std::vector<std::string> calls_;
};

TEST_F(CustomButtonTest, APressRunsTheHooksMovesAndDarkensTheFace) {
    stage_.Down();
    // Twice the length of the animation, so the face has settled before it is read.
    stage_.StepSeconds(CustomButton::ANIMATION_DURATION * 2.0);
    EXPECT_EQ(calls_, (std::vector<std::string>{"sound", "vibrate"}));
    EXPECT_FLOAT_EQ(FaceY(), -CustomButton::DEFAULT_Y_OFFSET);
    EXPECT_NEAR(face_.CurrentTint().g, CustomButton::PRESSED_BRIGHTNESS, 1e-4f);
    // Leaving the button keeps the look until the release.
    stage_.Move(ButtonStage::OFF);
    EXPECT_FLOAT_EQ(FaceY(), -CustomButton::DEFAULT_Y_OFFSET);
    stage_.Up();
    stage_.StepSeconds(CustomButton::ANIMATION_DURATION * 2.0);
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_NEAR(face_.CurrentTint().g, 1.0f, 1e-4f);
}

TEST_F(CustomButtonTest, ARefusedPressRunsOnlyTheDisabledSound) {
    button_.SetInteractable(false);
    stage_.Tap();
    EXPECT_EQ(calls_, std::vector<std::string>{"refused"});
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
}

TEST_F(CustomButtonTest, GivenGraphicsAreTheOnlyOnesDarkened) {
    engine::Image& other = stage_.Child(button_.GetGameObject(), "Other");
    CustomButton& chosen = stage_.Add<CustomButton>("Chosen", {540.0f, 1500.0f});
    engine::Image& mark = stage_.Child(chosen.GetGameObject(), "Mark");
    engine::Image& left = stage_.Child(chosen.GetGameObject(), "Left");
    chosen.graphics = {&mark};
    stage_.Step();
    // Only Chosen is hit: it covers y 1400 to 1600, the fixture's button 860 to 1060.
    stage_.Down({540.0f, 1500.0f});
    stage_.StepSeconds(CustomButton::ANIMATION_DURATION * 2.0);
    EXPECT_NEAR(mark.CurrentTint().r, CustomButton::PRESSED_BRIGHTNESS, 1e-4f);
    // Left sits in the pressed button but not in its list; Other belongs to the button that was
    // not pressed.
    EXPECT_NEAR(left.CurrentTint().r, 1.0f, 1e-4f);
    EXPECT_NEAR(other.CurrentTint().r, 1.0f, 1e-4f);
}

// Works without the fixture, so no hooks are installed for the tap.
TEST(CustomButtonHookTest, AnUnsetHookIsSkippedWithAWarningNamingIt) {
    ButtonStage stage;
    stage.Add<CustomButton>("Pass");
    stage.Step();
    test::LogCapture log;
    stage.Tap();
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("OnPlaySoundButton"), std::string::npos);
    EXPECT_NE(warnings[1].find("OnVibrate"), std::string::npos);
}

}  // namespace
