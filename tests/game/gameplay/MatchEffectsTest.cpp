// The presentation effects: match bursts, the tutorial glow, the spawn rattle and the UI lights.
#include "game/gameplay/ParticleMatchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioTestSupport.h"
#include "game/data/GameData.h"
#include "game/gameplay/LightAnimation.h"
#include "game/gameplay/LightEffect.h"
#include "game/gameplay/LightEffectNoLoop.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/SoundSpawnObjects.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class MatchEffectsTest : public ::testing::Test {
protected:
    // Makes an element with the given place and size. The canvas is created on the first call and
    // shared by later ones, so tests without UI run without a canvas.
    engine::RectTransform& UiElement(Vector2 position, Vector2 size) {
        if (!canvas_) canvas_ = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        engine::RectTransform& rect = engine::RectTransform::Create("Light", canvas_->GetTransform());
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    // Declared first so that it exists before any object of the test is created, including those
    // made by the members of the derived fixture, and is destroyed after the members declared
    // below it.
    engine::HeadlessHarness harness_;
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(MatchEffectsTest, EachBurstTakesAnIdleSystemAndNoneShowsWhileAllAreBusy) {
    ParticleMatchManager& bursts = ParticleMatchManager::Create();
    ASSERT_EQ(bursts._particleSystems.size(), 3u);
    // Particles left from before the start would make system 0 look busy, and the first burst
    // would then go to another system.
    bursts._particleSystems[0]->Emit(5);
    harness_.Step();
    EXPECT_FALSE(bursts._particleSystems[0]->IsAlive()) << "cleared when the manager starts";

    const std::vector<Vector3> points{{-1.0f, 2.6f, 0.0f}, {1.0f, 2.6f, 1.0f}, {0.0f, 2.6f, -2.0f}};
    for (Vector3 point : points) {
        bursts.PlayParticle(point);
        // 0.1 s is much shorter than a burst, so the earlier systems are still busy and each new
        // point must go to the next one: point i lands on system i.
        harness_.StepSeconds(0.1);
    }
    // Kept to show that the fourth request adds nothing. A burst only loses particles from here
    // on, so a count above the stored one would mean that a busy system was used again.
    std::vector<int> counts;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::ParticleSystem& system = *bursts._particleSystems[i];
        EXPECT_TRUE(system.IsAlive());
        EXPECT_EQ(system.GetTransform().Position(), points[i]);
        counts.push_back(system.ParticleCount());
    }
    bursts.PlayParticle({3.0f, 2.6f, 3.0f});
    harness_.Step();
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(bursts._particleSystems[i]->GetTransform().Position(), points[i]) << "the fourth burst shows nowhere";
        EXPECT_LE(bursts._particleSystems[i]->ParticleCount(), counts[i]);
    }

    // A burst is over within a second; then its system is free again.
    harness_.StepSeconds(1.0);
    for (const engine::Ref<engine::ParticleSystem>& system : bursts._particleSystems) EXPECT_FALSE(system->IsAlive());
    bursts.PlayParticle({3.0f, 2.6f, 3.0f});
    harness_.Step();
    // With all systems idle the search settles on the first one again.
    EXPECT_EQ(bursts._particleSystems[0]->GetTransform().Position(), (Vector3{3.0f, 2.6f, 3.0f}));
    EXPECT_GT(bursts._particleSystems[0]->ParticleCount(), 0);
}

TEST_F(MatchEffectsTest, TheHighlightGlowsJustAboveTheFloorUnderItsObject) {
    ParticleHighlight& glow = ParticleHighlight::Create();
    EXPECT_FALSE(glow.GetGameObject().ActiveSelf());
    EXPECT_EQ(ParticleHighlight::I(), &glow) << "reachable while hidden";
    glow.SetPosition({1.5f, 2.0f, -3.0f});
    // Only the height is replaced, 2.0 by 0.2; x and z follow the object, so the glow stays on the
    // floor even when the object lies on top of others.
    EXPECT_EQ(glow.GetTransform().Position(), (Vector3{1.5f, 0.2f, -3.0f}));
    glow.Show();
    harness_.StepSeconds(0.5);
    ASSERT_NE(glow._particle, nullptr);
    EXPECT_TRUE(glow._particle->IsEmitting());
    EXPECT_GT(glow._particle->ParticleCount(), 0);
    glow.Hide();
    EXPECT_FALSE(glow.GetGameObject().ActiveSelf());
    EXPECT_TRUE(glow._particle->IsPaused());
}

class SpawnRattleTest : public MatchEffectsTest {
protected:
    // The clip lasts 2 s, so a source that has started is still playing at the last check. Pitch 2
    // lies outside the random range of 0.9 to 1.1, which lets the tests see whether Play has set
    // the pitch of a source.
    SpawnRattleTest() {
        auto clip = test::SilentClip("fall", 2.0);
        for (int i = 0; i < 3; ++i) {
            auto& source = engine::GameObject::Create("Fall").AddComponent<engine::AudioSource>();
            source.SetClip(clip);
            source.SetPitch(2.0f);
            rattle_._audioSources.push_back(&source);
        }
    }

    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (const auto& source : rattle_._audioSources) playing.push_back(source->IsPlaying());
        return playing;
    }

    // Set up before the constructor body, which fills its list of sources.
    SoundSpawnObjects& rattle_ = engine::GameObject::Create("Rattle").AddComponent<SoundSpawnObjects>();
};

TEST_F(SpawnRattleTest, WithSoundOffTheRattleDoesNotPlayAtAll) {
    GameData::SetIsSound(false);
    rattle_.Play();
    // Even at its slowest the third source would have started by 0.3 + 2 x 0.21 = 0.72 s, so a
    // late start would also show within this wait.
    harness_.StepSeconds(2.0);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false}));
    for (const engine::Ref<engine::AudioSource>& source : rattle_._audioSources) EXPECT_FLOAT_EQ(source->Pitch(), 2.0f);
}

TEST_F(SpawnRattleTest, TheSourcesPlayInTurnAtASlightlyRandomPitch) {
    rattle_.Play();
    // Starts at 0.3 s; each next one 0.7 x [0.25, 0.3] s, so 0.175 to 0.21 s, later. Checks on
    // frames (60 a second) just before the earliest and just after the latest start.
    struct Check {
        int frame;
        std::vector<bool> playing;
    };
    // In frames the first start falls at 18, the second between 28.5 and 30.6, and the third
    // between 39 and 43.2. The list also shows that a source keeps playing when the next one joins
    // in.
    const std::vector<Check> checks{{17, {false, false, false}}, {20, {true, false, false}}, {28, {true, false, false}},
                                    {33, {true, true, false}},   {39, {true, true, false}},  {46, {true, true, true}}};
    int now = 0;
    for (const Check& check : checks) {
        // The check frames are counted from the start, so each step covers only the difference
        // from the previous one.
        harness_.Step(check.frame - now);
        now = check.frame;
        EXPECT_EQ(Playing(), check.playing) << "at frame " << check.frame;
    }
    for (const engine::Ref<engine::AudioSource>& source : rattle_._audioSources) {
        EXPECT_GE(source->Pitch(), 0.9f);
        EXPECT_LE(source->Pitch(), 1.1f);
    }
}

TEST_F(MatchEffectsTest, ALightBlinksFiveTimesAtEachSpeedAndStartsOver) {
    engine::RectTransform& rect = UiElement({}, {50.0f, 50.0f});
    // The object stays inactive until both components are in place, so the light finds its image
    // when it is enabled. Enabling also resets the alpha, from 0.3 here to 1.
    rect.GetGameObject().SetActive(false);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 0.3f});
    auto& light = rect.GetGameObject().AddComponent<LightAnimation>();
    rect.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
    // Blinks of 0.4 s, 0.2 s, 0.8 s and 1 s, five of each: 12 s a round. Frames at 60 per s.
    struct Check {
        int frame;
        float alpha;
    };
    // The four speeds take 24, 12, 48 and 60 frames a blink, so their groups end at frames 120,
    // 180, 420 and 720. Alpha is 0 halfway through a blink and 1 at its end: 126 is 120 + 6, 204
    // is 180 + 24, and 450 is 420 + 30. Frame 732 is 720 + 12, the middle of the first blink of
    // the second round.
    const std::vector<Check> checks{{12, 0.0f},  {24, 1.0f},  {108, 0.0f}, {120, 1.0f}, {126, 0.0f},
                                    {204, 0.0f}, {228, 1.0f}, {450, 0.0f}, {480, 1.0f}, {732, 0.0f}};
    int now = 0;
    for (const Check& check : checks) {
        harness_.Step(check.frame - now);
        now = check.frame;
        EXPECT_NEAR(image.GetColor().a, check.alpha, 0.02f) << "frame " << check.frame;
    }
    rect.GetGameObject().SetActive(false);
    // Disabling must end the tween, or it would go on changing the image of a hidden light.
    EXPECT_FALSE(light._sequence.IsActive());
}

TEST_F(MatchEffectsTest, ASparklePopsUpNearItsPlaceOnUnscaledTimeWhileItsCanvasIsOn) {
    engine::RectTransform& rect = UiElement({100.0f, 40.0f}, {80.0f, 60.0f});
    auto& sparkle = rect.GetGameObject().AddComponent<LightEffect>();
    sparkle._canvas = canvas_;
    // The first frame lets the component start: it picks its loop time and shrinks the element to
    // zero. The laid-out 80 x 60 survives as the upper limit of later sparkles.
    harness_.Step();
    EXPECT_GE(sparkle.loopTime, 2.0f);
    EXPECT_LE(sparkle.loopTime, 3.0f);
    EXPECT_EQ(rect.SizeDelta(), Vector2::Zero());

    canvas_->SetEnabled(false);
    // Longer than the largest loop time of 3 s, so a sparkle would have been due if the canvas did
    // not hold it back.
    harness_.StepSeconds(4.0);
    EXPECT_EQ(rect.SizeDelta(), Vector2::Zero()) << "no sparkle while the canvas is off";

    canvas_->SetEnabled(true);
    // With scaled time stopped, only an effect that runs on unscaled time can still appear.
    engine::Time::SetTimeScale(0.0f);
    Vector2 largest;
    ASSERT_TRUE(harness_.RunUntil([&] { return rect.SizeDelta().x > 0.0f; }, 3.5));
    EXPECT_LE((rect.AnchoredPosition() - Vector2{100.0f, 40.0f}).Magnitude(), 50.0f + 1e-3f);
    // Follows one sparkle until it is back at zero and keeps its largest size on the way. The
    // result is not checked here, because a timeout would show in the last size check.
    harness_.RunUntil(
        [&] {
            if (rect.SizeDelta().x > largest.x) largest = rect.SizeDelta();
            return rect.SizeDelta().x == 0.0f;
        },
        2.0);
    // The peak lies between half and full size, 40 to 80 wide. The allowance of 2 is there because
    // frames sample the growth and may miss its exact top.
    EXPECT_GE(largest.x, 0.5f * 80.0f - 2.0f);
    EXPECT_LE(largest.x, 80.0f + 1e-3f);
    EXPECT_NEAR(largest.y / largest.x, 60.0f / 80.0f, 1e-3f) << "it keeps its shape";
    EXPECT_EQ(rect.SizeDelta(), Vector2::Zero()) << "shrunk away again";
}

TEST_F(MatchEffectsTest, AOneShotSparkleShowsGrowsShrinksAndHides) {
    engine::RectTransform& rect = UiElement({-20.0f, 10.0f}, {70.0f, 70.0f});
    rect.GetGameObject().SetActive(false);
    auto& sparkle = rect.GetGameObject().AddComponent<LightEffectNoLoop>();
    // The second round catches a position that drifts: if DoAnim offset the element from its last
    // place, the distance to the layout point could grow beyond 50.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sparkle.DoAnim();
        EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
        EXPECT_LE((rect.AnchoredPosition() - Vector2{-20.0f, 10.0f}).Magnitude(), 50.0f + 1e-3f)
            << "around where it was laid out, not where it last showed";
        float largest = 0.0f;
        // Runs until the sparkle has switched itself off, within 1.6 s. The size is read on each
        // frame because it is zero again by the time the object hides.
        harness_.RunUntil(
            [&] {
                largest = std::max(largest, rect.SizeDelta().x);
                return !rect.GetGameObject().ActiveSelf();
            },
            1.6);
        EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
        EXPECT_GT(largest, 0.0f);
        EXPECT_LE(largest, 70.0f + 1e-3f);
        EXPECT_EQ(rect.SizeDelta(), Vector2::Zero());
    }
}

}  // namespace
