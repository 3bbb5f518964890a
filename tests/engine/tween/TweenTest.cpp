// Single tweens: values over time, delay, loops, time scale, relative ends, control by handle,
// id and target, callbacks, and safety when callbacks kill or create tweens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using Log = std::vector<std::string>;

// Follows single tweens from creation to their end and checks the values they write and the
// callbacks they fire. Linear makes a tween that reads and writes value_, Logged hooks its
// callbacks up to log_, and Step or LongFrame moves time on before a test looks at either. Tweens
// are controlled through their handles or through the static calls that find them by id or target.
// Frame times are mostly quarters and eighths of a second, which floats add without rounding, so
// delays and loops end exactly on a frame.
class TweenTest : public ::testing::Test {
protected:
    // Runs whole engine frames, so the time scale and deferred destruction take part. LongFrame
    // skips these and hands its seconds straight to the tween manager.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(seconds);
    }
    // One long frame, past the engine's cap on scaled delta time.
    void LongFrame(float seconds) { engine_.Tweens().Update(seconds, seconds); }

    // The getter reads value_ when the tween asks for it and not here, so a test can still change
    // the start after this returns. The ease is set because new tweens are not linear by default.
    Tween Linear(float end, float duration) {
        return engine::To([this] { return value_; }, [this](float v) { value_ = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string event) {
        return [this, event] { log_.push_back(event); };
    }
    // A Tween is a handle, so hooking up the copy passed in changes the caller's own tween. With
    // auto-kill on, a tween that finishes logs complete and then kill.
    Tween Logged(Tween tween) {
        return tween.OnStart(Note("start"))
            .OnUpdate(Note("update"))
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
    int Count(const std::string& event) const { return static_cast<int>(std::count(log_.begin(), log_.end(), event)); }

    float value_ = 0.0f;
    Log log_;
    // Last, so it goes first: its teardown kills the tweens, whose callbacks use the above.
    engine::Engine engine_;
};

TEST_F(TweenTest, PlaysFromTheGetterValueAndLandsExactlyOnTheEnd) {
    value_ = 2.0f;
    Tween tween = Linear(10.0f, 1.0f);
    Step(0.25f);
    // The start is 2, read through the getter, so a quarter of the way to 10 is 2 + 0.25 * 8 = 4.
    EXPECT_FLOAT_EQ(value_, 4.0f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value_, 8.0f);
    Step(0.25f);
    EXPECT_EQ(value_, 10.0f);
    EXPECT_FALSE(tween.IsActive()) << "killed automatically when complete";

    // Sixty frames of 1/60 s sum to just under a second in float; the tween still finishes
    // on the sixtieth, on its end value.
    value_ = 0.1f;
    Tween frames = Linear(0.7f, 1.0f);
    Step(1.0f / 60.0f, 59);
    EXPECT_TRUE(frames.IsActive());
    Step(1.0f / 60.0f);
    EXPECT_FALSE(frames.IsActive());
    // Neither 0.1 nor 0.7 has an exact float form, so start plus difference could round away from
    // the end. The exact comparison demands the end value itself.
    EXPECT_EQ(value_, 0.7f);
}

TEST_F(TweenTest, NewTweensEaseOutQuad) {
    float seen = -1.0f;
    engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&seen](float v) { seen = v; });
    Step(0.25f, 2);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(seen, 0.75f);
}

TEST_F(TweenTest, CustomEaseShapesProgress) {
    Linear(8.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Step(0.25f, 2);
    // Half time cubed is 0.125, and 0.125 of the way from 0 to 8 is 1.
    EXPECT_FLOAT_EQ(value_, 1.0f);
}

TEST_F(TweenTest, DelayRunsBeforeTheFirstLoopOnlyAndTheStartIsReadAfterIt) {
    Logged(Linear(10.0f, 1.0f).SetDelay(0.5f).SetLoops(2));
    Step(0.25f);
    EXPECT_EQ(value_, 0.0f);
    EXPECT_TRUE(log_.empty());
    // Written during the delay, so the tween must start from 2. Halfway is then 2 + 0.5 * 8 = 6; a
    // start read at creation would give 5.
    value_ = 2.0f;
    Step(0.25f);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_FLOAT_EQ(value_, 2.0f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value_, 6.0f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value_, 2.0f) << "second loop starts at once, without the delay";
    EXPECT_EQ(Count("step"), 1);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value_, 6.0f);
    Step(0.25f, 2);
    EXPECT_EQ(value_, 10.0f);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, LoopTypesRestartMirrorOrAccumulate) {
    struct Case {
        LoopType type;
        float at1Quarter;   // 1.25 s
        float at2Quarter;   // 2.25 s
        float atEnd;        // 3 s
    };
    // Default ease OutQuad: 0.25 -> 0.4375; the yoyo leg runs time backwards, 0.75 -> 0.9375.
    const Case cases[] = {
        {LoopType::Restart, 0.4375f, 0.4375f, 1.0f},
        {LoopType::Yoyo, 0.9375f, 0.4375f, 1.0f},
        {LoopType::Incremental, 1.4375f, 2.4375f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = -1.0f;
        Tween tween = engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; }).SetLoops(3, c.type);
        // At 1.25 s the second loop is a quarter done. Restart plays 0 to 1 again, Yoyo comes back
        // from 1, and Incremental goes on from 1 to 2, giving 1 + 0.4375. Yoyo's third loop runs
        // forwards again, so it matches Restart at 2.25 s.
        Step(0.25f, 5);
        EXPECT_FLOAT_EQ(v, c.at1Quarter);
        Step(0.25f, 4);
        EXPECT_FLOAT_EQ(v, c.at2Quarter);
        Step(0.25f, 3);
        EXPECT_FLOAT_EQ(v, c.atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
    float v = -1.0f;
    engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; }).SetLoops(2, LoopType::Yoyo);
    Step(0.25f, 8);
    EXPECT_EQ(v, 0.0f) << "an even number of yoyo loops ends back at the start";
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    Tween tween = Logged(Linear(1.0f, 0.25f).SetLoops(engine::INFINITE_LOOPS));
    Step(0.125f, 100);
    // 100 frames of 0.125 s are 12.5 s, or 50 loops of 0.25 s. Both times are exact in binary, so
    // the boundary on the last frame is counted.
    EXPECT_EQ(Count("step"), 50);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, LongFrameEndsOnTheEndValueOrCarriesIntoTheNextLoop) {
    Tween once = Logged(Linear(10.0f, 1.0f));
    LongFrame(5.0f);
    EXPECT_EQ(value_, 10.0f);
    EXPECT_FALSE(once.IsActive());
    // One frame covers the whole tween, yet each callback fires once and the end value is written
    // before complete is reported.
    EXPECT_EQ(log_, (Log{"start", "update", "step", "complete", "kill"}));

    log_.clear();
    value_ = 0.0f;
    Logged(Linear(10.0f, 1.0f).SetLoops(3));
    // 2.5 s finishes two loops of one second and leaves 0.5 s, half of the way from 0 to 10.
    LongFrame(2.5f);
    EXPECT_FLOAT_EQ(value_, 5.0f) << "the left-over half second plays in the third loop";
    EXPECT_EQ(Count("step"), 2);
    LongFrame(10.0f);
    EXPECT_EQ(value_, 10.0f);
    // Ten more seconds would fill ten loops, but just one is left, so the count goes from 2 to 3.
    EXPECT_EQ(Count("step"), 3);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&scaled](float v) { scaled = v; }).SetEase(Ease::Linear);
    engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&unscaled](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    Step(0.25f, 2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    engine::Time::SetTimeScale(0.5f);
    Step(0.25f);
    // Nothing moved at scale 0; at scale 0.5 the 0.25 s frame counts as 0.125 s. The unscaled
    // tween gets the full 0.25 s on top of its 0.5.
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartValue) {
    value_ = 5.0f;
    Linear(3.0f, 1.0f).SetRelative().SetDelay(0.25f);
    Step(0.125f);
    // The offset is added to the value found after the delay, so the tween runs from 7 to 10 and
    // is at 8.5 halfway. Counting from 5 would give 6.5.
    value_ = 7.0f;
    Step(0.125f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value_, 8.5f);
    Step(0.25f, 2);
    EXPECT_EQ(value_, 10.0f);
}

TEST_F(TweenTest, ControlByIdCountsTheTweensItChanged) {
    Linear(1.0f, 1.0f).SetId("a");
    Linear(1.0f, 1.0f).SetId("a");
    Tween paused = Linear(1.0f, 1.0f).SetId("a");
    paused.Pause();
    Tween other = Linear(1.0f, 1.0f).SetId("b");
    EXPECT_EQ(engine::Tweens::Pause("a"), 2) << "one was paused already";
    EXPECT_FALSE(engine::Tweens::IsTweening("c"));
    // By now two are paused through the id and one through its handle, so the call changes all
    // three.
    EXPECT_EQ(engine::Tweens::Play("a"), 3);
    EXPECT_EQ(engine::Tweens::Complete("b"), 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(engine::Tweens::Kill("a"), 3);
    EXPECT_EQ(engine::Tweens::Kill("a"), 0);
    EXPECT_EQ(engine::Tweens::Play("a"), 0) << "killed tweens are out of reach at once";
    EXPECT_EQ(engine::Tweens::Kill(""), 0) << "an empty id matches nothing";
    // No frame has run since the kills, so the count falls at the kill itself and not at the next
    // update.
    EXPECT_EQ(engine_.Tweens().ActiveCount(), 0);

    // A tween created by a callback of the call is not part of it.
    Linear(1.0f, 1.0f).SetId("phoenix").OnKill([this] { Linear(1.0f, 1.0f).SetId("phoenix"); });
    // The callback runs inside this call and adds a tween with the same id. Taking it in as well
    // would return 2 and leave nothing for the next check to find.
    EXPECT_EQ(engine::Tweens::Kill("phoenix"), 1);
    EXPECT_TRUE(engine::Tweens::IsTweening("phoenix"));
}

TEST_F(TweenTest, ControlByTargetCountsTheTweensItChanged) {
    int token = 0;
    engine::GameObject& go = engine::GameObject::Create("target");
    // The address of a plain int serves as a target, so a target need not be an engine object. Two
    // tweens may share one.
    Linear(1.0f, 1.0f).SetTarget(&token);
    Linear(1.0f, 1.0f).SetTarget(&token);
    Tween onObject = Linear(1.0f, 1.0f).SetTarget(go);
    // Has no target and stays alive to show that the calls by target, the one with null included,
    // pass it by.
    Tween untargeted = Linear(1.0f, 1.0f);
    EXPECT_EQ(engine::Tweens::PauseTarget(&token), 2);
    EXPECT_TRUE(engine::Tweens::IsTweeningTarget(&go));
    EXPECT_EQ(engine::Tweens::KillTarget(go), 1);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_EQ(engine::Tweens::KillTarget(&token), 2);
    EXPECT_EQ(engine::Tweens::KillTarget(nullptr), 0) << "no target is not a target";
    EXPECT_TRUE(untargeted.IsActive());
}

TEST_F(TweenTest, PauseHoldsTimeAndPlayResumes) {
    Tween tween = Linear(10.0f, 1.0f);
    Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    // The second spent paused is not counted, so after Play the next frame brings the tween to 0.5
    // s and the value to 5.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 5.0f);
}

TEST_F(TweenTest, RestartRewindsAndWaitsForTheDelayAgain) {
    value_ = 1.0f;
    Tween tween = Logged(Linear(9.0f, 1.0f).SetDelay(0.5f).SetAutoKill(false).SetId("glow"));
    Step(0.25f, 2);
    Step(0.25f, 4);
    EXPECT_EQ(value_, 9.0f);
    EXPECT_TRUE(tween.IsActive()) << "auto-kill off keeps it, parked at its end";
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Count("kill"), 0);

    // The finished tween is still found by its id, because with auto-kill off it was parked and
    // not killed.
    EXPECT_EQ(engine::Tweens::Restart("glow"), 1);
    EXPECT_EQ(value_, 1.0f) << "restart puts the start value back at once";
    Step(0.25f);
    EXPECT_EQ(value_, 1.0f) << "and waits for the delay again";
    Step(0.25f, 2);
    // Of these three frames, two use up the 0.5 s delay and one plays, which gives 1 + 0.25 * 8 =
    // 3.
    EXPECT_FLOAT_EQ(value_, 3.0f);
    EXPECT_EQ(Count("start"), 2);
    Step(0.25f, 4);
    EXPECT_EQ(Count("complete"), 2);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
    Tween tween = Logged(Linear(10.0f, 1.0f).SetDelay(1.0f));
    // Called before any frame has run, so completing skips the whole delay and still writes the
    // end value and reports complete once.
    tween.Complete();
    EXPECT_EQ(value_, 10.0f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(tween.IsActive());

    value_ = 0.0f;
    Tween endless = Linear(4.0f, 1.0f).SetLoops(engine::INFINITE_LOOPS);
    // 1.5 s is the middle of the second loop, where the value is 2; completing goes on to that
    // loop's end at 4.
    Step(0.25f, 6);
    endless.Complete();
    EXPECT_EQ(value_, 4.0f) << "an endless tween completes at the end of its current loop";
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KilledTweenCallsNothingUnlessKilledComplete) {
    Tween plain = Logged(Linear(10.0f, 1.0f));
    Step(0.25f);
    log_.clear();
    plain.Kill();
    Step(0.25f, 8);
    EXPECT_EQ(log_, (Log{"kill"}));
    EXPECT_FLOAT_EQ(value_, 2.5f);

    log_.clear();
    Tween completing = Logged(Linear(20.0f, 1.0f));
    // Plays one frame so that start is logged and then cleared. What the log holds afterwards
    // comes from Kill(true) alone.
    Step(0.25f);
    log_.clear();
    completing.Kill(true);
    EXPECT_EQ(value_, 20.0f);
    Step(0.25f, 8);
    EXPECT_EQ(log_, (Log{"update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CallbacksFireInOrder) {
    Logged(Linear(1.0f, 0.5f).SetLoops(2));
    Step(0.25f, 6);
    // On the frame that ends the first loop, step comes before update, because the value written
    // already belongs to the second loop. On the last frame the end value is written first, then
    // step, complete and kill follow. The tween is over after four frames, so the two extra ones
    // log nothing.
    EXPECT_EQ(log_, (Log{"start", "update", "step", "update", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    int selfUpdates = 0;
    Tween self = Linear(1.0f, 1.0f);
    self.OnUpdate([&selfUpdates, self] {
        ++selfUpdates;
        self.Kill();
    });
    float later = 0.0f;
    Tween victim;
    // Made before its victim, so it is updated first. It captures the handle by reference because
    // the victim is assigned on the next line.
    engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&victim](float) { victim.Kill(); });
    victim = engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&later](float v) { later = v; });
    int completes = 0;
    Tween finisher = engine::DoVirtualFloat(0.0f, 1.0f, 0.25f, [](float) {});
    finisher.OnComplete([&completes, finisher] {
        ++completes;
        // Asks a tween that is already completing to complete again. The count of 1 below shows
        // that the callback is not entered a second time, even with KillAll called during the
        // pass.
        finisher.Kill(true);
        engine::Tweens::KillAll();
    });
    Step(0.25f, 4);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(later, 0.0f) << "killed earlier in the same pass, so never played";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine_.Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
    float child = -1.0f;
    engine::DelayedCall(0.25f, [&child] {
        engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&child](float v) { child = v; }).SetEase(Ease::Linear);
    });
    Step(0.25f);
    // The call fired in this frame and made the child, but the child's setter has not run. Its
    // first update is the next frame, which brings it to 0.25.
    EXPECT_EQ(child, -1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(child, 0.25f);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    Tween call = engine::DelayedCall(0.5f, [&calls] { ++calls; });
    int realCalls = 0;
    engine::DelayedCall(0.5f, [&realCalls] { ++realCalls; }, true);
    engine::Time::SetTimeScale(0.0f);
    Step(0.25f);
    // The third argument makes the second call run on unscaled time. With the time scale at 0 it
    // fires after 0.5 s, while the first waits until the scale is back at 1.
    EXPECT_EQ(calls + realCalls, 0);
    Step(0.25f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    Step(0.25f, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCallbacks) {
    engine::GameObject& now = engine::GameObject::Create("now");
    engine::GameObject& later = engine::GameObject::Create("later");
    Tween immediate = Logged(Linear(10.0f, 1.0f).SetTarget(now));
    float other = 0.0f;
    Tween deferred = engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [&other](float v) { other = v; })
                         .SetEase(Ease::Linear)
                         .SetTarget(later)
                         .OnComplete(Note("other complete"))
                         .OnKill(Note("other kill"));
    Step(0.25f);
    log_.clear();
    engine::DestroyImmediate(now);
    EXPECT_EQ(engine::Tweens::KillTarget(&now), 0) << "a tween of a dead object is not found";
    // The object lives to the end of the next frame, so its tween plays once more, from 0.25 to
    // 0.5, and then stops there.
    engine::Destroy(later);
    Step(0.25f);
    EXPECT_FALSE(immediate.IsActive());
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_FLOAT_EQ(other, 0.5f) << "a deferred destroy lets the frame finish";
    Step(0.25f, 4);
    EXPECT_FALSE(deferred.IsActive());
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, PausedOrDelayedTweenOfADestroyedObjectDiesOnTheNextUpdate) {
    engine::GameObject& paused = engine::GameObject::Create("paused");
    engine::GameObject& waiting = engine::GameObject::Create("waiting");
    Tween a = Logged(Linear(1.0f, 1.0f).SetTarget(paused));
    a.Pause();
    Tween b = Logged(Linear(1.0f, 1.0f).SetTarget(waiting).SetDelay(0.25f));
    Step(0.125f);
    engine::DestroyImmediate(paused);
    engine::DestroyImmediate(waiting);
    // The 0.25 s delay would run out in this frame. An empty log shows that the dead target is
    // noticed before the tween starts, and that a paused tween is checked too.
    Step(0.25f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(value_, 0.0f);
}

TEST_F(TweenTest, OldHandlesNeverReachANewTween) {
    Tween old = Linear(1.0f, 1.0f);
    old.Kill();
    Step(0.25f);
    Tween fresh = Linear(1.0f, 1.0f).SetId("fresh");
    // The calls through the dead handle are accepted but change nothing: no tween gets the id, and
    // the new one is not paused.
    old.SetId("stale").Pause();
    EXPECT_EQ(engine::Tweens::Kill("stale"), 0);
    EXPECT_TRUE(fresh.IsPlaying());

    Tween orphan;
    {
        // A second engine inside the fixture's own. The tween made here belongs to it and dies
        // with it, while the handle outside lives on and must still take calls.
        engine::Engine inner;
        orphan = engine::DoVirtualFloat(0.0f, 1.0f, 1.0f, [](float) {});
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.SetDelay(1.0f).Kill();
}

}  // namespace
