// GButton's press feedback beside plain and styled buttons: sounds, haptic, the face move, the
// scale and the tints, and that a click still does exactly what the button does.
#include "game/screens/GButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ui/StyledButton.h"
#include "game/content/ui/UiStyle.h"
#include "game/data/GameData.h"
#include "game/screens/ButtonStage.h"
#include "support/LogCapture.h"

namespace {

using buttonstage::ButtonStage;

// Puts a GButton beside a plain button on one object and checks that pressing gives sound, haptic
// and a visual change while the button's own click still arrives. The stage supplies the pointer,
// counts the sounds played and records haptics, and clicks_ counts what the button itself reports.
// The last test leaves the fixture to pair GButton with a styled button, which already moves its
// own face.
class GButtonTest : public ::testing::Test {
protected:
    GButtonTest() : button_(stage_.Add<engine::Button>("Play")), face_(stage_.Child(button_.GetGameObject(), "Face")) {
        feedback_ = &button_.GetGameObject().AddComponent<GButton>();
        feedback_->graphic = &face_;
        button_.onClick.AddListener([this] { ++clicks_; });
        stage_.Step();
    }

    float FaceY() const { return face_.GetRectTransform().AnchoredPosition().y; }

    // Declared before button_ and face_, which refer to objects created on this stage.
    ButtonStage stage_;
    engine::Button& button_;
    engine::Image& face_;
    GButton* feedback_ = nullptr;
    int clicks_ = 0;
};

TEST_F(GButtonTest, APressSoundsTapsAndSinksTheFaceUntilRelease) {
    stage_.Down();
    EXPECT_EQ(stage_.Played("Button2"), 1);
    EXPECT_EQ(stage_.Played("ui_decline"), 0);
    // Comparing the whole list checks the pattern and also that a press gives exactly one haptic.
    EXPECT_EQ(stage_.haptics.played, std::vector<sdk::HapticPattern>{sdk::HapticPattern::LightImpact});
    EXPECT_FLOAT_EQ(FaceY(), -GButton::DEFAULT_Y_OFFSET);
    // Dragging off and back changes nothing: only the release undoes the look.
    stage_.Move(ButtonStage::OFF);
    stage_.Move(ButtonStage::ON);
    EXPECT_FLOAT_EQ(FaceY(), -GButton::DEFAULT_Y_OFFSET);
    // The pointer is back on the button by now, so this release both restores the face and counts
    // as a click.
    stage_.Up();
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(stage_.Played("Button2"), 1);
}

TEST_F(GButtonTest, APressWhileNotInteractableDeclinesAndDoesNotMove) {
    button_.SetInteractable(false);
    stage_.Tap();
    // The decline sound replaces the normal one. The press gives no haptic and no movement, and
    // the button reports no click.
    EXPECT_EQ(stage_.Played("ui_decline"), 1);
    EXPECT_EQ(stage_.Played("Button2"), 0);
    EXPECT_EQ(stage_.Haptics(), 0);
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(GButtonTest, SwitchesAndVibrationOffSilenceTheirPart) {
    struct Case {
        bool sound;
        bool vibrate;
        bool activeSound;
        bool canVibrate;
        int clicks;
        int haptics;
    };
    // The first two rows each turn off one player setting. The third keeps both settings on and
    // clears the component's own flags, so either level can silence its part.
    const Case cases[] = {
        {true, false, true, true, 1, 0},
        {false, true, true, true, 0, 1},
        {true, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        GameData::SetIsSound(c.sound);
        GameData::SetIsViBrate(c.vibrate);
        feedback_->canPlaySoundActive = c.activeSound;
        feedback_->canVibrate = c.canVibrate;
        // The sound count keeps growing across the rows, so each row compares the difference. The
        // haptic list is simply emptied.
        const int before = stage_.Played("Button2");
        stage_.haptics.played.clear();
        stage_.Tap();
        EXPECT_EQ(stage_.Played("Button2") - before, c.clicks);
        EXPECT_EQ(stage_.Haptics(), c.haptics);
    }
}

TEST_F(GButtonTest, ScaleAndTintsFollowThePressAndComeBack) {
    // With the shadow-like move off, the face must stay at zero while the scale and the tint carry
    // the feedback.
    feedback_->isShadowLike = false;
    feedback_->isScale = true;
    feedback_->tints = {&face_};
    stage_.Down();
    EXPECT_FLOAT_EQ(button_.GetTransform().LocalScale().x, GButton::PRESSED_SCALE);
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    // The tint fades over time, unlike the scale checked above, so the test waits twice the fade
    // before comparing.
    stage_.StepSeconds(GButton::TINT_DURATION * 2.0);
    EXPECT_FLOAT_EQ(face_.CurrentTint().r, GButton::DEFAULT_TINT.r);
    stage_.Up();
    stage_.StepSeconds(GButton::TINT_DURATION * 2.0);
    EXPECT_FLOAT_EQ(button_.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(face_.CurrentTint().r, 1.0f);
}

TEST_F(GButtonTest, AMissingFaceIsReportedWithTheParentsName) {
    // The face is removed after the fixture's first frame, so the error has to come from the tap
    // itself and not from start-up.
    feedback_->graphic = nullptr;
    test::LogCapture log;
    stage_.Tap();
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Lines(engine::LogLevel::Error)[0].find("Canvas"), std::string::npos);
    // A missing face costs only the look: the click still goes through.
    EXPECT_EQ(clicks_, 1);
}

// The button is hidden while the pointer is still down and no release is sent, so hiding has to
// reset the face and the pressed flag by itself.
TEST_F(GButtonTest, HidingAHeldButtonUndoesItsLook) {
    stage_.Down();
    button_.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(FaceY(), 0.0f);
    EXPECT_FALSE(feedback_->IsPressedDown());
}

TEST(GButtonOnStyledButtonTest, LeavesTheFaceToTheStyledButton) {
    ButtonStage stage;
    engine::RectTransform& rect = stage.Rect("Styled");
    StyledButton& button = UiStyle::Button(rect, ButtonKind::Primary, "Play");
    // No face is assigned to this GButton, which on a plain button would log an error on press.
    // Beside a styled button it must stay quiet, as the error count at the end checks.
    auto* feedback = &button.GetGameObject().AddComponent<GButton>();
    stage.Step();
    engine::RectTransform& face = engine::RectTransform::Of(rect.GetTransform().Find("Face")->GetGameObject());
    test::LogCapture log;
    stage.Down();
    // Only the styled button's own sink, not GButton's as well.
    EXPECT_FLOAT_EQ(face.OffsetMax().y, -StyledButton::LIP * 0.7f);
    EXPECT_TRUE(feedback->IsPressedDown());
    EXPECT_EQ(stage.Played("Button2"), 1);
    EXPECT_EQ(stage.Haptics(), 1);
    stage.Up();
    EXPECT_FLOAT_EQ(face.OffsetMax().y, 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
