// The music track: off until the player switches music on, chosen by the remote decor
// setting, resumed where it paused.
#include "game/audio/BackgroundMusicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/MusicHooks.h"
#include "game/data/GameData.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;

// The base class's members are built before this constructor body runs, so the engine and its
// registered mixer already exist when the tracks are added and the audio system is started.
class BackgroundMusicManagerTest : public test::AudioGameTest {
protected:
    // Both tracks last 30 s and no test here steps more than 4 s in all, so no position check
    // meets the loop point.
    BackgroundMusicManagerTest() {
        AddSound(BackgroundMusicManager::DECOR_TRACK, 30.0);
        AddSound(BackgroundMusicManager::DEFAULT_TRACK, 30.0);
        AudioSystem::instance.Init();
    }
    // The hook values are static and outlive the fixture, so a decor setting installed by one test
    // would otherwise choose the track in the next.
    ~BackgroundMusicManagerTest() override { MusicHooks::ResetValues(); }

    BackgroundMusicManager& CreateManager() {
        return GameObject::Create("BackgroundMusicManager").AddComponent<BackgroundMusicManager>();
    }
    // Counts the children of the sfx root, since each started track hangs there on its own object.
    // Live throws once the root is destroyed, so call this only while it exists.
    int MusicObjects() const { return test::Live(AudioSystem::instance.sfxGo).GetTransform().ChildCount(); }

    // Members are built before the constructor body, so this is in place while Init runs. The
    // exact comparisons below therefore also need start-up to write no Info line.
    test::LogCapture log_;
};

TEST_F(BackgroundMusicManagerTest, WithMusicOffAtFirstStartNothingPlaysUntilSwitchedOn) {
    BackgroundMusicManager& manager = CreateManager();
    // Two seconds is well past the half-second start delay, so the silence comes from the setting
    // and not from too short a wait.
    harness_.StepSeconds(2.0);
    EXPECT_FALSE(manager.playingMusic);
    EXPECT_EQ(MusicObjects(), 0);
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
    auto lines = log_.Lines(engine::LogLevel::Info);
    EXPECT_EQ(std::ranges::count(lines, "PlayMusic"), 0);

    GameData::SetIsMusic(true);
    manager.ResumeMusic();
    ASSERT_TRUE(manager.playingMusic);
    EXPECT_TRUE(test::Live(manager.playingMusic).IsPlaying());
    EXPECT_TRUE(test::Live(manager.playingMusic).Loop());
    lines = log_.Lines(engine::LogLevel::Info);
    // The search wants these six lines as one unbroken run: other lines may come before or after
    // them, but none in between.
    std::vector<std::string> expected{"Play music", "PlayMusic", "PlayEffectLoop", "PlayEffectLoop1",
                                      "PlayEffectLoop2", "WaitToGetComponent completed"};
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end());
}

TEST_F(BackgroundMusicManagerTest, TheFirstSwitchOnPlaysTheTrackTheDecorSettingChooses) {
    struct Case {
        bool decor;
        const char* track;
    };
    BackgroundMusicManager& manager = CreateManager();
    GameData::SetIsMusic(true);
    for (Case c : {Case{false, BackgroundMusicManager::DEFAULT_TRACK}, Case{true, BackgroundMusicManager::DECOR_TRACK}}) {
        SCOPED_TRACE(c.track);
        // The case is captured by value because the hook stays installed after this round's
        // variable is gone.
        MusicHooks::values.EnableDecor = [c] { return c.decor; };
        // Without this the second round would resume the first round's track, because ResumeMusic
        // picks a track only when the manager holds none.
        manager.playingMusic.Reset();
        manager.ResumeMusic();
        ASSERT_TRUE(manager.playingMusic);
        ASSERT_TRUE(test::Live(manager.playingMusic).Clip());
        EXPECT_EQ(test::Live(manager.playingMusic).Clip()->Name(), c.track);
        EXPECT_EQ(test::Live(manager.playingMusic).GetGameObject().GetTransform().Parent(), &test::Live(AudioSystem::instance.sfxGo).GetTransform());
        manager.PauseMusic();
    }
}

TEST_F(BackgroundMusicManagerTest, WithMusicOnTheTrackStartsHalfASecondAfterTheScene) {
    GameData::SetIsMusic(true);
    MusicHooks::values.EnableDecor = nullptr;  // not installed yet: reads false
    BackgroundMusicManager& manager = CreateManager();
    // 0.45 s and then 0.55 s in total bracket the half-second delay from both sides.
    harness_.StepSeconds(0.45);
    EXPECT_FALSE(manager.playingMusic);
    harness_.StepSeconds(0.1);
    ASSERT_TRUE(manager.playingMusic);
    EXPECT_EQ(test::Live(manager.playingMusic).Clip()->Name(), BackgroundMusicManager::DEFAULT_TRACK);
    EXPECT_TRUE(test::Live(manager.playingMusic).IsPlaying());
}

TEST_F(BackgroundMusicManagerTest, SwitchingOffAndOnResumesTheSameTrackWhereItPaused) {
    GameData::SetIsMusic(true);
    BackgroundMusicManager& manager = CreateManager();
    harness_.StepSeconds(1.5);
    ASSERT_TRUE(manager.playingMusic);
    engine::AudioSource* track = manager.playingMusic.Get();

    GameData::SetIsMusic(false);
    manager.PauseMusic();
    double pausedAt = track->Time();
    // The track starts about 0.5 s into the 1.5 s stepped, so it stands near 1.0 s; 0.9 leaves
    // room for frame rounding.
    EXPECT_GT(pausedAt, 0.9);
    manager.ResumeMusic();  // music is off: stays paused
    harness_.StepSeconds(2.0);
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_DOUBLE_EQ(track->Time(), pausedAt);

    GameData::SetIsMusic(true);
    manager.ResumeMusic();
    harness_.StepSeconds(0.5);
    EXPECT_EQ(manager.playingMusic.Get(), track);
    EXPECT_NEAR(track->Time(), pausedAt + 0.5, 0.02);
    EXPECT_EQ(MusicObjects(), 1);
    // Two ResumeMusic calls but one line: the call made while music was off must return before it
    // unpauses.
    auto lines = log_.Lines(engine::LogLevel::Info);
    EXPECT_EQ(std::ranges::count(lines, "UnPause music"), 1);
}

TEST_F(BackgroundMusicManagerTest, PlayEffectLoopNeedsMusicOnAndTheSfxRoot) {
    // With music off the call gives up after its first log line.
    EXPECT_EQ(BackgroundMusicManager::PlayEffectLoop(BackgroundMusicManager::DEFAULT_TRACK), nullptr);
    EXPECT_EQ(log_.Lines(engine::LogLevel::Info), std::vector<std::string>{"PlayEffectLoop"});

    GameData::SetIsMusic(true);
    // With music on but the root gone, the call gets as far as its third log line and still
    // returns null without starting a voice.
    engine::DestroyImmediate(*AudioSystem::instance.sfxGo);
    log_.Clear();
    EXPECT_EQ(BackgroundMusicManager::PlayEffectLoop(BackgroundMusicManager::DEFAULT_TRACK), nullptr);
    EXPECT_EQ(log_.Lines(engine::LogLevel::Info),
              (std::vector<std::string>{"PlayEffectLoop", "PlayEffectLoop1", "PlayEffectLoop2"}));
    EXPECT_EQ(mixer_->ActiveVoiceCount(), 0);
}

TEST(MusicStatusEventTest, HandlersRunInOrderAndARemovedOneNoLonger) {
    MusicStatusEvent event;
    std::vector<int> calls;
    int first = event.Add([&calls] { calls.push_back(1); });
    event.Add([&calls, &event, first] {
        calls.push_back(2);
        // The second handler removes the first while Invoke is still running. Round one records 1
        // and 2, round two just 2, and the second Remove of the same id must do no harm.
        event.Remove(first);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
