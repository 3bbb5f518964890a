// The utility library's AdvancedButton: the press look follows the finger off and back on, the
// sound hook hears presses and refused presses, the haptic keeps to the vibration switch.
#include "game/screens/AdvancedButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/screens/ButtonStage.h"

namespace {

using buttonstage::ButtonStage;

// Drives an AdvancedButton with engine pointer events and reads back the offset, scale and tint of
// its face. The subclass records each call of the sound hook, so the stored flags tell accepted
// presses from refused ones. The fixture puts the button and its face on a ButtonStage, assigns
// the face as the button's graphic and runs one frame before a test presses anything.
class ListeningButton final : public KovanaLibs::AdvancedButton {
public:
    std::vector<bool> sounds;

protected:
    void PlaySound(bool isActive) override { sounds.push_back(isActive); }
};

class AdvancedButtonTest : public ::testing::Test {
protected:
    AdvancedButtonTest()
        : button_(stage_.Add<ListeningButton>("Claim")), face_(stage_.Child(button_.GetGameObject(), "Face")) {
        button_.graphic = &face_;
        stage_.Step();
    }

    float FaceY() const { return face_.GetRectTransform().AnchoredPosition().y; }

    // Declaration order matters: the button is created on the stage and the face under the button.
    ButtonStage stage_;
    ListeningButton& button_;
    engine::Image& face_;
};

TEST_F(AdvancedButtonTest, DraggingOffRestoresItAndDraggingBackPressesAgain) {
    stage_.Down();
    EXPECT_FLOAT_EQ(FaceY(), -KovanaLibs::AdvancedButton::DEFAULT_Y_OFFSET);
    stage_.Move(ButtonStage::OFF);
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    // The flag follows the held finger, not its position, so it stays set while the look is
    // already restored.
    EXPECT_TRUE(button_.pressedDown);
    stage_.Move(ButtonStage::ON);
    EXPECT_FLOAT_EQ(FaceY(), -KovanaLibs::AdvancedButton::DEFAULT_Y_OFFSET);
    stage_.Up();
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_FALSE(button_.pressedDown);
    // The look comes back with the finger, the sound does not.
    EXPECT_EQ(button_.sounds, std::vector<bool>{true});
}

TEST_F(AdvancedButtonTest, ARefusedPressOnlyTellsTheSoundHook) {
    button_.SetInteractable(false);
    stage_.Down();
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_FALSE(button_.pressedDown);
    stage_.Up();
    EXPECT_EQ(button_.sounds, std::vector<bool>{false});
    EXPECT_EQ(stage_.Haptics(), 0);
}

// The first tap gives the one expected haptic with the switch left as it starts; the second, with
// vibration off, adds none.
TEST_F(AdvancedButtonTest, TheHapticKeepsToTheVibrationSwitch) {
    stage_.Tap();
    GameData::SetIsViBrate(false);
    stage_.Tap();
    EXPECT_EQ(stage_.Haptics(), 1);
}

TEST_F(AdvancedButtonTest, AScalableFaceTweensBetweenItsScalesAndTheGraphicsTint) {
    button_.isShadowLike = false;
    button_.isScalable = true;
    button_.scaleTo = 0.8f;
    stage_.Down();
    // Twice the animation's length leaves the tween finished, so the end values can be compared.
    stage_.StepSeconds(KovanaLibs::AdvancedButton::ANIMATION_DURATION * 2.0);
    EXPECT_NEAR(face_.GetTransform().LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(face_.CurrentTint().r, KovanaLibs::AdvancedButton::DEFAULT_TINT.r, 1e-4f);
    stage_.Up();
    stage_.StepSeconds(KovanaLibs::AdvancedButton::ANIMATION_DURATION * 2.0);
    EXPECT_NEAR(face_.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(face_.CurrentTint().r, 1.0f, 1e-4f);
}

}  // namespace
