// The combo bar: raises, drains by combo, pauses and resumes as a tween group, runs down at the
// level's end.
#include "game/gameplay/ComboBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Holds a bar with its fill, label and fade group in a headless engine. The two references are
// wired before the first frame, and tests then move time with the harness and read the widgets
// back.
class ComboBarTest : public ::testing::Test {
protected:
    ComboBarTest() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& bar = engine::RectTransform::Create("ComboBar", canvas.GetTransform());
        group_ = &bar.GetGameObject().AddComponent<engine::CanvasGroup>();
        fill_ = &engine::RectTransform::Create("Fill", bar.GetTransform()).GetGameObject().AddComponent<engine::Image>();
        label_ = &engine::RectTransform::Create("Label", bar.GetTransform()).GetGameObject().AddComponent<engine::Text>();
        combo_ = &bar.GetGameObject().AddComponent<ComboBar>();
        combo_->ComboText = label_;
        combo_->ComboBackground = fill_;
        harness_.Step();
    }

    // Raises the combo `times` times, one frame apart, as quick matches do.
    void Raise(int times) {
        for (int i = 0; i < times; ++i) {
            combo_->IncreaseCombo();
            harness_.Step();
        }
    }

    // The share of the bar that is filled, 1 when just refilled and 0 when drained.
    float Fill() const { return fill_->FillAmount(); }

    engine::HeadlessHarness harness_;
    engine::CanvasGroup* group_ = nullptr;
    engine::Image* fill_ = nullptr;
    engine::Text* label_ = nullptr;
    ComboBar* combo_ = nullptr;
};

TEST(ComboDurationTest, ShortensWithTheComboAndBottomsOutAtTwoAndAHalfSeconds) {
    struct Case {
        int combo;
        float seconds;
    };
    // One second less per combo from 9 s down to 5 s at combo 5, then half a second less down to
    // 2.5 s at combo 10. Beyond that it stays at 2.5 s, and so does combo 0, which lies below the
    // idle value of 1.
    const Case cases[] = {{1, 9.0f}, {2, 8.0f}, {3, 7.0f}, {4, 6.0f}, {5, 5.0f},  {6, 4.5f},
                          {7, 4.0f}, {8, 3.5f}, {9, 3.0f}, {10, 2.5f}, {40, 2.5f}, {0, 2.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ComboBar::ComboDurationFor(c.combo), c.seconds) << "combo " << c.combo;
}

TEST_F(ComboBarTest, StartsIdleAndHidden) {
    EXPECT_EQ(combo_->ComboIndex(), 1);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);
}

TEST_F(ComboBarTest, QuickMatchesRaiseTheLabelAndDrainOverTheNewCombosTime) {
    struct Case {
        int raises;
        const char* label;
        float drain;
    };
    // The combo idles at 1, so n raises show X(n + 1) and drain over the time of that combo. Nine
    // raises give X10 and 2.5 s.
    const Case cases[] = {{1, "X2", 8.0f}, {2, "X3", 7.0f}, {3, "X4", 6.0f}, {9, "X10", 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Brings the combo back to 1, so that the raises of each case count from there.
        combo_->ResetCombo();
        Raise(c.raises);
        EXPECT_EQ(label_->GetText(), c.label);
        // The bar refills in a tenth of a second, then drains.
        harness_.StepSeconds(ComboBar::REFILL_DURATION);
        EXPECT_NEAR(Fill(), 1.0f, 0.01f);
        harness_.StepSeconds(c.drain * 0.5f);
        EXPECT_NEAR(Fill(), 0.5f, 0.02f);
        // Stops 0.1 s short of the end; the 0.2 s step further down then crosses it by the same
        // margin.
        harness_.StepSeconds(c.drain * 0.5f - 0.1f);
        EXPECT_EQ(combo_->ComboIndex(), c.raises + 1) << "still charged just before the end";
        harness_.StepSeconds(0.2f);
        EXPECT_EQ(combo_->ComboIndex(), 1);
        EXPECT_EQ(label_->GetText(), "X1");
        EXPECT_FLOAT_EQ(Fill(), 0.0f);
    }
}

TEST_F(ComboBarTest, ALabelPopsAndSettles) {
    Raise(1);
    // Read one frame after the raise, while the pop is still enlarging the label.
    EXPECT_GT(label_->GetTransform().LocalScale().x, 1.0f);
    harness_.StepSeconds(ComboBar::REFILL_DURATION + 0.05);
    EXPECT_FLOAT_EQ(label_->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ComboBarTest, PausingFreezesTheFillAndResumingGoesOnAtOnce) {
    Raise(1);
    // 0.1 s of refill plus 2 s of an 8 s drain, so the bar is paused at about 0.75.
    harness_.StepSeconds(2.1);
    ComboBar::PauseComboBar();
    const float paused = Fill();
    // Far longer than the whole drain, so a bar that kept running would be empty and the combo
    // back at 1.
    harness_.StepSeconds(20.0);
    EXPECT_FLOAT_EQ(Fill(), paused);
    EXPECT_EQ(combo_->ComboIndex(), 2);

    ComboBar::ResumeCombo();
    harness_.StepSeconds(0.5);
    EXPECT_LT(Fill(), paused);
    // What was left (6 of 8 s) runs out on the original schedule.
    harness_.StepSeconds(paused * 8.0f - 0.5f + 0.1f);
    EXPECT_EQ(combo_->ComboIndex(), 1);
}

TEST_F(ComboBarTest, ADelayedResumeWaitsThreeSecondsAndAnImmediateOneCancelsIt) {
    Raise(1);
    harness_.StepSeconds(1.0);
    ComboBar::PauseComboBar();
    const float paused = Fill();
    ComboBar::ResumeComboBarWithDelay();
    harness_.StepSeconds(ComboBar::RESUME_DELAY - 0.1);
    EXPECT_FLOAT_EQ(Fill(), paused);
    // Takes the time 0.4 s past the delay, enough for the fill to be seen falling again.
    harness_.StepSeconds(0.5);
    EXPECT_LT(Fill(), paused);

    ComboBar::PauseComboBar();
    const float pausedAgain = Fill();
    // The delayed resume is followed by an immediate one and another pause. Had its timer
    // survived, it would start the bar again 3 s later in spite of that pause, and the final fill
    // would be lower.
    ComboBar::ResumeComboBarWithDelay();
    ComboBar::ResumeCombo();
    ComboBar::PauseComboBar();
    harness_.StepSeconds(ComboBar::RESUME_DELAY + 0.5);
    EXPECT_FLOAT_EQ(Fill(), pausedAgain) << "the resume that was pending is gone";
}

TEST_F(ComboBarTest, ForceResumeDrainsWhatIsLeftAtTheSamePace) {
    Raise(1);
    // 4 of the 8 s are drained after the refill, which leaves half the bar.
    harness_.StepSeconds(ComboBar::REFILL_DURATION + 4.0);
    ComboBar::PauseComboBar();
    const float left = Fill();
    ASSERT_NEAR(left, 0.5f, 0.02f);
    harness_.StepSeconds(10.0);

    combo_->ForceResumeCombo();
    // Half a bar at combo 2 is 0.5 x 8 = 4 s. The bar must not get a fresh 8 s.
    const float remaining = left * ComboBar::ComboDurationFor(2);
    // The forced resume spends another refill time before it drains. This stops 0.15 s before the
    // expected end, and the 0.3 s below passes it by as much.
    harness_.StepSeconds(ComboBar::REFILL_DURATION + remaining - 0.15);
    EXPECT_EQ(combo_->ComboIndex(), 2);
    EXPECT_GT(Fill(), 0.0f);
    harness_.StepSeconds(0.3);
    EXPECT_EQ(combo_->ComboIndex(), 1);
}

TEST_F(ComboBarTest, TheLevelsEndRunsBarAndLabelDownEvenWhilePaused) {
    Raise(4);
    ASSERT_EQ(label_->GetText(), "X5");
    combo_->OnLevelComplete();
    // The pause comes after the run-down was started and must not hold it, unlike the ordinary
    // drain.
    ComboBar::PauseComboBar();
    harness_.StepSeconds(0.25);
    EXPECT_EQ(label_->GetText(), "X5") << "it waits 0.3 s";
    // 0.65 s in all: 0.3 s of waiting, then the run of both bar and label down to idle.
    harness_.StepSeconds(0.4);
    EXPECT_EQ(label_->GetText(), "X1");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(ComboBarTest, ShowFadesTheBarInAfterHalfASecond) {
    combo_->Show();
    // Just before the half second is up, so the fade has not begun.
    harness_.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);
    harness_.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(group_->Alpha(), 1.0f);
}

}  // namespace
