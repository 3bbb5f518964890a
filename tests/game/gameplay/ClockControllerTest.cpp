// The level clock: the hold after being set, the count-down and its ticks, time-up, freeze,
// extra time and the star count-down after a clear.
#include "game/gameplay/ClockController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioSystem.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameManager.h"
#include "game/scenes/LevelScreenLinks.h"
#include "game/screens/GameState.h"
#include "game/screens/StateGame.h"
#include "game/screens/StateManager.h"

namespace {

// Advances the clock every frame, as the level controller does while play is allowed.
class ClockDriver : public engine::Component {
public:
    // Update uses this pointer unchecked, so it has to be set before the first frame is stepped.
    ClockController* clock = nullptr;
    void Update() override { clock->_Update(engine::Time::DeltaTime()); }
};

std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, double seconds) {
    // The length in samples is seconds times the sample rate, with any fraction cut off. On a
    // single channel that is also the number of zeros in the buffer.
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::SAMPLE_RATE);
    return engine::AudioClip::FromSamples(name, engine::AudioClip::SAMPLE_RATE, 1, std::vector<float>(frames, 0.0f));
}

class ClockControllerTest : public ::testing::Test {
protected:
    // The order matters: the mixer and clips are in place before AudioSystem starts, and the
    // clock's label, overlay and button, the driver's pointer and the screen links are all set
    // before the closing Step runs the first frame.
    ClockControllerTest() {
        engine::AudioMixer::Register(mixer_);
        // Long clips, so every effect played stays countable for the whole test.
        for (const char* sound : {"Clock", "activate_bonus"}) {
            // The resource key carries the folder, but the clip is named by the bare sound, which
            // is the name Played compares.
            harness_.GetEngine().Resources().Add<engine::AudioClip>(std::string("Sounds/") + sound,
                                                                    SilentClip(sound, 30.0));
        }
        AudioSystem::instance.Init();

        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& panel = engine::RectTransform::Create("TimeProgress", canvas.GetTransform());
        label_ = &engine::RectTransform::Create("Time", panel.GetTransform()).GetGameObject().AddComponent<engine::Text>();
        frost_ = &engine::RectTransform::Create("Frost", panel.GetTransform()).GetGameObject().AddComponent<engine::Image>();
        freezeButton_ =
            &engine::RectTransform::Create("Freeze", panel.GetTransform()).GetGameObject().AddComponent<engine::Button>();
        clock_ = &panel.GetGameObject().AddComponent<ClockController>();
        clock_->TimeText = label_;
        clock_->FreezeImage = frost_;
        clock_->Freeze = freezeButton_;
        engine::GameObject::Create("Driver").AddComponent<ClockDriver>().clock = clock_;

        screens_ = &engine::GameObject::Create("StateManager").AddComponent<StateManager>();
        screens_->StateGame = &engine::GameObject::Create("Game").AddComponent<StateGame>();
        timeUp_ = &engine::GameObject::Create("TimeUp").AddComponent<GameState>();
        screens_->popups.push_back(timeUp_);
        // The level the clock reports to, showing what it is told on these screens.
        GameManager& level = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        // This link carries the clock's reports from the level to the screens. The time-up popup
        // and the star count checked below depend on it.
        LevelScreenLinks::Connect(level, *screens_);
        harness_.Step();
    }
    // The body runs before any member is destroyed, so the mixer is still alive when it is
    // unregistered.
    ~ClockControllerTest() override { engine::AudioMixer::Unregister(*mixer_); }

    // Sets the clock and waits out its hold.
    void Start(float seconds) {
        clock_->Init(seconds, seconds);
        // The extra 0.01 s carries the clock just past its hold, so the remaining time may already
        // be slightly below the value that was set.
        harness_.StepSeconds(ClockController::INIT_HOLD + 0.01);
    }

    int Played(const std::string& sound) const {
        // Entries may be empty, hence the check before the name is read. The result is the total
        // since the test began, not the number of sounds started since the last call.
        return static_cast<int>(std::count_if(AudioSystem::instance.sfxs.begin(), AudioSystem::instance.sfxs.end(),
                                              [&sound](const auto& effect) { return effect && effect->Name() == sound; }));
    }

    std::shared_ptr<engine::AudioMixer> mixer_ = std::make_shared<engine::AudioMixer>();
    engine::HeadlessHarness harness_;
    engine::Text* label_ = nullptr;
    engine::Image* frost_ = nullptr;
    engine::Button* freezeButton_ = nullptr;
    ClockController* clock_ = nullptr;
    StateManager* screens_ = nullptr;
    GameState* timeUp_ = nullptr;
};

TEST(ClockFormatTest, ShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 still shows 00:59, and 83.5 is one minute and 23
    // seconds. Negative times show as zero.
    const Case cases[] = {{0.0f, "00:00"},   {0.99f, "00:00"},  {5.5f, "00:05"},  {59.9f, "00:59"},
                          {60.0f, "01:00"},  {83.5f, "01:23"},  {600.0f, "10:00"}, {-4.0f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ClockController::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ClockControllerTest, AContinueShowsOneMinuteAndCountsAgainAfterAOneSecondHold) {
    clock_->Init(60.0f, 60.0f);
    EXPECT_EQ(label_->GetText(), "01:00");
    EXPECT_FALSE(clock_->IsTimeUp());
    harness_.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(clock_->RemainTime(), 60.0f);
    // By now 1.5 s have passed, of which one was the hold, so about 59.5 s remain. The label drops
    // the fraction and shows 00:59.
    harness_.StepSeconds(0.6);
    EXPECT_LT(clock_->RemainTime(), 60.0f);
    EXPECT_GT(clock_->RemainTime(), 59.4f);
    EXPECT_EQ(label_->GetText(), "00:59");
}

TEST_F(ClockControllerTest, TicksOncePerShownSecondFromFiveDownAndThenTimesUp) {
    Start(8.0f);
    // About 6.5 s are left here, so the label reads 00:06, one second above the first that ticks.
    harness_.StepSeconds(1.5);
    EXPECT_EQ(Played("Clock"), 0) << "no tick above 00:05";
    // The total of 8.5 s passes zero by about half a second, so frames at zero are included. They
    // must add no tick beyond the one for 00:00 and open no second popup.
    harness_.StepSeconds(7.0);
    EXPECT_EQ(Played("Clock"), 6) << "00:05, 00:04, 00:03, 00:02, 00:01 and 00:00";
    EXPECT_TRUE(clock_->IsTimeUp());
    EXPECT_FLOAT_EQ(clock_->RemainTime(), 0.0f);
    EXPECT_EQ(label_->GetText(), "00:00");
    ASSERT_EQ(screens_->_showingPopups.size(), 1u);
    EXPECT_EQ(screens_->_showingPopups.front(), timeUp_);
}

TEST_F(ClockControllerTest, StandsStillWhileEverySoundIsHeld) {
    Start(30.0f);
    const float before = clock_->RemainTime();
    engine::AudioSource::SetPausedAll(true);
    // The driver keeps calling the clock in every frame of this stretch, so it is the clock that
    // must see the audio hold and refuse to count.
    harness_.StepSeconds(3.0);
    engine::AudioSource::SetPausedAll(false);
    EXPECT_FLOAT_EQ(clock_->RemainTime(), before);
}

TEST_F(ClockControllerTest, AFreezeHoldsTheLabelForTenSecondsWithoutTicks) {
    // The in-game screen gives the button back once the freeze is over.
    GameData::SetCurrentLevel(StateGame::FREEZE_UNLOCK_LEVEL);
    // The screen and the clock must share one button: the clock disables it when the freeze
    // starts, and the screen enables it again at the end.
    screens_->StateGame->ButtonFreeze = freezeButton_;
    // The label already shows 00:05, which lies in the ticking range, so a clock that kept running
    // under the freeze would be heard.
    Start(5.5f);
    clock_->StartFreeze();
    EXPECT_TRUE(clock_->IsFreeze());
    EXPECT_FALSE(freezeButton_->Interactable());
    EXPECT_EQ(Played("activate_bonus"), 1);
    const std::string shown = label_->GetText();
    const float left = clock_->RemainTime();
    harness_.StepSeconds(ClockController::FREEZE_DURATION);
    EXPECT_EQ(label_->GetText(), shown);
    EXPECT_FLOAT_EQ(clock_->RemainTime(), left);
    EXPECT_EQ(Played("Clock"), 0);
    // The ten seconds do not include the fade of the overlay. IsFreeze stays true until that is
    // over too, and the remaining time stands still until then.
    EXPECT_TRUE(clock_->IsFreeze());

    // The overlay fades out, then the clock runs again.
    harness_.StepSeconds(clock_->freezeEffectDuration + 0.1);
    EXPECT_FALSE(clock_->IsFreeze());
    EXPECT_TRUE(freezeButton_->Interactable());
    EXPECT_FALSE(frost_->GetGameObject().ActiveSelf());
    harness_.StepSeconds(0.5);
    EXPECT_LT(clock_->RemainTime(), left);
}

TEST_F(ClockControllerTest, SettingTheClockEndsAFreezeAtOnce) {
    Start(30.0f);
    clock_->StartFreeze();
    harness_.StepSeconds(2.0);
    // Only 2 of the 10 seconds have passed. Init has to drop the rest and hide the overlay at full
    // transparency without its usual fade, because no frame is stepped before the checks.
    clock_->Init(60.0f, 60.0f);
    EXPECT_FALSE(clock_->IsFreeze());
    EXPECT_FALSE(frost_->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(frost_->GetColor().a, 0.0f);
}

TEST_F(ClockControllerTest, PendingExtraTimeHoldsTheClockSoItCannotRunOut) {
    Start(2.0f);
    clock_->PrepareAddTime();
    const float left = clock_->RemainTime();
    // Longer than the 2 s on the clock, so without the hold the time would run out before AddTime
    // is called.
    harness_.StepSeconds(5.0);
    EXPECT_FALSE(clock_->IsTimeUp());
    EXPECT_FLOAT_EQ(clock_->RemainTime(), left);

    clock_->AddTime(60.0f);
    // Halfway through, the time must lie strictly between the old and the new value, which rules
    // out both a jump at the start and one at the end.
    harness_.StepSeconds(ClockController::ADD_TIME_DURATION * 0.5);
    EXPECT_GT(clock_->RemainTime(), left);
    EXPECT_LT(clock_->RemainTime(), left + 60.0f) << "it counts up, not jumps";
    harness_.StepSeconds(ClockController::ADD_TIME_DURATION * 0.5 + 0.05);
    // The clock runs again once the time has been added, and the tolerance covers the 0.05 s
    // stepped beyond the end.
    EXPECT_NEAR(clock_->RemainTime(), left + 60.0f, 0.1f);
    EXPECT_FALSE(clock_->isAddingTime);
    // Just under 2 s were left after Start, so the sum is a little below 62 s and shows as 01:01.
    EXPECT_EQ(label_->GetText(), "01:01");
}

TEST_F(ClockControllerTest, AClearGivesOneStarPerStartedFifteenSeconds) {
    struct Case {
        float left;
        int stars;
    };
    // Stars are the time divided by 15, rounded up: 15.0 gives 1, 15.5 gives 2, and 46 / 15 is
    // about 3.07 and gives 4. No time left gives none.
    const Case cases[] = {{0.5f, 1}, {15.0f, 1}, {15.5f, 2}, {45.0f, 3}, {46.0f, 4}, {0.0f, 0}};
    StateGame& screen = *screens_->StateGame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // All cases share one screen, so its stars have to start from zero again; otherwise they
        // would add up from case to case.
        screen.OnStartNewLevel();
        clock_->SetRemainTime(c.left);
        clock_->OnClear();
        harness_.StepSeconds(3.0);
        EXPECT_EQ(screen.StarCount, c.stars);
        EXPECT_FLOAT_EQ(clock_->RemainTime(), 0.0f);
        EXPECT_EQ(label_->GetText(), "00:00");
    }
}

// A time no level gives (a damaged save) still counts down to zero after a clear, in seconds,
// and hands over to what follows the clear; it does not earn more stars than the longest clock.
TEST_F(ClockControllerTest, TheStarCountDownEndsForAnyTime) {
    // The limit is cut to a whole number before the integer division, so the bound is rounded
    // down. It is an upper limit only, as the test does not fix how many stars such times earn.
    const int mostStars = static_cast<int>(ClockController::MAX_COUNTED_TIME) / ClockController::SECONDS_PER_STAR;
    StateGame& screen = *screens_->StateGame;
    // Taking a frame's time off these values would never reach zero. Neighbouring floats lie 1
    // apart at 1e7 and 256 apart at 3e9, so the subtraction is rounded away, and infinity and NaN
    // stay what they are. From 3e9 on, the values also do not fit an int.
    for (const float left : {1e7f, 3e9f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(left);
        screen.OnStartNewLevel();
        clock_->SetRemainTime(left);
        clock_->OnClear();
        harness_.StepSeconds(20.0);
        // The comparison is exact, so a tiny rest or a NaN fails it; NaN is not equal to anything.
        EXPECT_EQ(clock_->RemainTime(), 0.0f);
        EXPECT_EQ(label_->GetText(), "00:00");
        EXPECT_LE(screen.StarCount, mostStars);
    }
}

TEST(ClockFormatTest, ShowsAnyTimeWithoutOverflowing) {
    // NaN compares false with every number, so a check for times below zero alone would let it
    // through to the conversion into digits.
    EXPECT_EQ(ClockController::FormatTime(std::numeric_limits<float>::quiet_NaN()), "00:00");
    EXPECT_EQ(ClockController::FormatTime(-std::numeric_limits<float>::infinity()), "00:00");
    const std::string longest = ClockController::FormatTime(std::numeric_limits<float>::max());
    // Every time above the limit is shown as the limit itself, so the largest float, infinity and
    // MAX_SHOWN_TIME all give the same text.
    EXPECT_EQ(longest, ClockController::FormatTime(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(longest, ClockController::FormatTime(ClockController::MAX_SHOWN_TIME));
}

}  // namespace
