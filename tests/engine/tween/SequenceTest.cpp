// Sequences: layout (append, join, insert, intervals, callbacks), events in time order however
// long the frame, loops, nested tweens following their sequence, kill and restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using Log = std::vector<std::string>;

// Every test gets an Engine of its own and drives it by hand. log_ keeps only the order of events,
// timed_ keeps the play time as well. Linear, Note and Timed build closures that refer to the
// test's variables or to the fixture, so those must live for as long as the engine is stepped.
class SequenceTest : public ::testing::Test {
protected:
    // Steps of 1/8 s, well under the engine's cap on frame time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(STEP);
            // Raised after the frame has run, so during a callback frame_ still counts only the
            // finished frames.
            ++frame_;
        }
    }
    // Goes straight to the tween manager, past the cap that Engine::Frame puts on frame time.
    // frame_ does not move here, so tests that use this log with Note, not Timed.
    void LongFrame(float seconds) { engine_.Tweens().Update(seconds, seconds); }

    // Linear easing makes the value proportional to the time played, so expected values can be
    // worked out by hand: 0.25 s into a 1 s tween from 0 to 1 gives 0.25.
    Tween Linear(float& value, float end, float duration) {
        return engine::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string event) {
        return [this, event] { log_.push_back(event); };
    }
    // Notes the event with the play time at which it fired.
    std::function<void()> Timed(std::string event) {
        // The frame in progress is frame_ + 1. An event in the third frame sees frame_ == 2 and is
        // noted at 3 * 0.125 = 0.375.
        return [this, event] { timed_.emplace_back(event, static_cast<float>(frame_ + 1) * STEP); };
    }

    // An eighth is exact in binary, so sums and multiples of it carry no rounding error and event
    // times can be compared with ==.
    static constexpr float STEP = 0.125f;
    Log log_;
    std::vector<std::pair<std::string, float>> timed_;
    int frame_ = 0;
    // Declared last and so destroyed first, while the logs that its tweens' callbacks write to
    // still exist.
    engine::Engine engine_;
};

// A 0..1, B 0..0.4 (joined), C 0.2..0.5 (inserted), E 0.2..0.3 (joined to C), a callback at
// 0.75, a half-second interval, a callback at 1.5, D 1.5..2.5, F 1.5..1.75 (joined to D).
struct Layout {
    // d starts at -1 so that an untouched value can be told from one set to 0.
    float a = 0.0f, b = 0.0f, c = 0.0f, d = -1.0f, e = 0.0f, f = 0.0f;
};

TEST_F(SequenceTest, StepsArePlacedByAppendJoinInsertAndIntervals) {
    Layout v;
    Sequence s = engine::DoSequence()
                     .Append(Linear(v.a, 1.0f, 1.0f).OnComplete(Timed("A")))
                     .Join(Linear(v.b, 1.0f, 0.4f).OnComplete(Timed("B")))
                     .Insert(0.2f, Linear(v.c, 1.0f, 0.3f).OnComplete(Timed("C")))
                     .Join(Linear(v.e, 1.0f, 0.1f).OnComplete(Timed("E")))
                     .InsertCallback(0.75f, Timed("call 0.75"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Timed("call 1.5"))
                     .Append(Linear(v.d, 1.0f, 1.0f).OnComplete(Timed("D")))
                     .Join(Linear(v.f, 1.0f, 0.25f).OnComplete(Timed("F")))
                     .OnComplete(Timed("sequence"));
    // 1 (A) + 0.5 (interval) + 1 (D). The joined and inserted steps end inside that span and add
    // nothing, and the interval counts from A's end at 1, not from the callback at 0.75.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // Now at 0.25 s: A has run 0.25 of 1, B 0.25 of 0.4, and C, which starts at 0.2, has run 0.05
    // of 0.3.
    Step(2);
    EXPECT_FLOAT_EQ(v.a, 0.25f);
    EXPECT_FLOAT_EQ(v.b, 0.625f);
    EXPECT_NEAR(v.c, 0.05f / 0.3f, 1e-5f);
    EXPECT_EQ(v.d, -1.0f) << "D has not started, so it has not even read its start value";
    Step(18);
    using Event = std::pair<std::string, float>;
    // Times are those of the frame in which an event falls: E ends at 0.3 and is noted at 0.375. B
    // (0.4) and C (0.5) share a frame and still come in order of their end times. The sequence
    // completes after D, its last step.
    EXPECT_EQ(timed_, (std::vector<Event>{{"E", 0.375f}, {"B", 0.5f}, {"C", 0.5f}, {"call 0.75", 0.75f},
                                          {"A", 1.0f}, {"call 1.5", 1.5f}, {"F", 1.75f}, {"D", 2.5f},
                                          {"sequence", 2.5f}}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependIntervalShiftsJoinedStepsAndTheJoinPoint) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // A 0..1 and B 0..0.5 (joined) with a callback at 0.375, all moved half a second later; C
    // then joins A where it starts now, at 0.5.
    Sequence s = engine::DoSequence()
                     .Append(Linear(a, 1.0f, 1.0f).OnComplete(Timed("A")))
                     .Join(Linear(b, 1.0f, 0.5f).OnComplete(Timed("B")))
                     .InsertCallback(0.375f, Timed("call"))
                     .PrependInterval(0.5f)
                     .Join(Linear(c, 1.0f, 0.25f).OnComplete(Timed("C")))
                     .OnComplete(Timed("sequence"));
    // The 0.5 s put in front plus A's 1 s. C runs 0.5..0.75, inside A.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // Four frames end at 0.5, exactly where all three tweens start, so none has moved yet.
    Step(4);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f) << "the joined step waits out the interval too";
    EXPECT_EQ(c, 0.0f);
    // Each tween has now run 0.125 s, of 1, 0.5 and 0.25 s in turn.
    Step(1);
    EXPECT_FLOAT_EQ(a, 0.125f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(7);
    using Event = std::pair<std::string, float>;
    // The callback moved along with the tweens, from 0.375 to 0.875.
    EXPECT_EQ(timed_, (std::vector<Event>{{"C", 0.75f}, {"call", 0.875f}, {"B", 1.0f}, {"A", 1.5f},
                                          {"sequence", 1.5f}}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameFiresEverythingOnceInTimeOrder) {
    Layout v;
    engine::DoSequence()
        .Append(Linear(v.a, 1.0f, 1.0f).OnComplete(Note("A")))
        .Join(Linear(v.b, 1.0f, 0.4f).OnComplete(Note("B")))
        .Insert(0.2f, Linear(v.c, 1.0f, 0.3f).OnComplete(Note("C")))
        .InsertCallback(0.75f, Note("call 0.75"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("call 1.5"))
        .Append(Linear(v.d, 1.0f, 1.0f).OnComplete(Note("D")))
        .SetLoops(2)
        .OnStepComplete(Note("loop"))
        .OnComplete(Note("sequence"));
    // Two loops of 2.5 s fit exactly into this one update. B and C must still complete before A,
    // which was added first but ends later.
    LongFrame(5.0f);
    const Log once{"B", "C", "call 0.75", "A", "call 1.5", "D", "loop"};
    Log expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    expected.push_back("sequence");
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(v.a, 1.0f);
    EXPECT_EQ(v.b, 1.0f);
    EXPECT_EQ(v.c, 1.0f);
    EXPECT_EQ(v.d, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindEveryStepAndFireCallbacksEachLoop) {
    float x = 0.0f;
    int calls = 0;
    // Two tweens of one value after a pause: the second starts from wherever the first left it.
    engine::DoSequence()
        .AppendInterval(0.5f)
        .Append(Linear(x, 4.0f, 1.0f))
        .Append(Linear(x, 8.0f, 1.0f))
        .InsertCallback(1.0f, [&calls] { ++calls; })
        .SetLoops(2);
    // 16 frames are 2 s. The second tween began at 1.5 from the 4 left by the first and is halfway
    // to 8.
    Step(16);
    EXPECT_FLOAT_EQ(x, 6.0f);
    // 2.75 s in all, 0.25 s into the second loop and still inside its opening interval.
    Step(6);
    // The second tween's recorded start is 4, so x would show 4 here if that one were put back
    // last.
    EXPECT_EQ(x, 0.0f) << "a new loop puts back the first tween's start, not the second's";
    EXPECT_EQ(calls, 1);
    // 3.5 s in all, 1 s into the second loop: the first tween is halfway to 4, and the callback at
    // 1.0 fires in the frame that reaches it.
    Step(6);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(calls, 2);
    Step(12);
    EXPECT_EQ(x, 8.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimeLineBackwards) {
    float x = 0.0f;
    int calls = 0;
    Sequence s = engine::DoSequence()
                     .Append(Linear(x, 1.0f, 1.0f))
                     .InsertCallback(0.5f, [&calls] { ++calls; })
                     .SetLoops(2, LoopType::Yoyo);
    // 1.25 s in all: the way back has run for 0.25 s, so x is 1 - 0.25.
    Step(10);
    EXPECT_FLOAT_EQ(x, 0.75f);
    // The way back passes the callback's place at 0.5 again, 1.5 s into play.
    Step(6);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(calls, 2) << "once per loop, each way";
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    float x = 0.0f;
    Tween nested = Linear(x, 1.0f, 1.0f).OnKill(Note("nested kill")).OnComplete(Note("nested complete"));
    Sequence s = engine::DoSequence().Append(nested).OnKill(Note("sequence kill"));
    Step(2);
    // A plain Kill leaves x where it is and fires no OnComplete. The nested tween's OnKill comes
    // before the sequence's.
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
    Step(8);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(log_, (Log{"nested kill", "sequence kill"}));
    EXPECT_EQ(engine_.Tweens().ActiveCount(), 0);
}

TEST_F(SequenceTest, KillingANestedTweenLeavesTheRestPlaying) {
    float a = 0.0f;
    float b = 0.0f;
    Tween first = Linear(a, 1.0f, 1.0f).SetId("first");
    Sequence s = engine::DoSequence()
                     .Append(first)
                     .Append(Linear(b, 1.0f, 1.0f))
                     .AppendCallback(Note("callback"))
                     .OnComplete(Note("complete"));
    Step(2);
    // Calls by id return how many tweens they acted on. Pause and Complete pass over a nested
    // tween, while Kill below does reach it.
    EXPECT_EQ(engine::Tweens::Pause("first"), 0) << "a nested tween follows its sequence";
    EXPECT_EQ(engine::Tweens::Complete("first"), 0);
    first.Complete();
    first.Restart();
    EXPECT_FLOAT_EQ(a, 0.25f) << "nor can its handle take it out of the sequence's hands";
    EXPECT_EQ(engine::Tweens::Kill("first"), 1);
    Step(14);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log_, (Log{"callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    float x = 0.0f;
    // The callback finds its sequence by id when it runs, by which time the SetId further down the
    // chain has been applied.
    Sequence s = engine::DoSequence()
                     .Append(Linear(x, 1.0f, 0.5f))
                     .AppendCallback([] { engine::Tweens::Kill("self"); })
                     .AppendCallback(Note("after"))
                     .SetId("self")
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    // The frame outlasts the whole sequence, so the same update would go on to "after" and
    // "complete" if it did not stop at the kill.
    LongFrame(5.0f);
    EXPECT_EQ(log_, (Log{"kill"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweenOfADestroyedObjectIsSkippedQuietly) {
    engine::GameObject& go = engine::GameObject::Create("gone");
    float a = 0.0f;
    float b = 0.0f;
    engine::DoSequence()
        .Append(Linear(a, 1.0f, 1.0f).SetTarget(go).OnKill(Note("gone kill")))
        .Join(Linear(b, 1.0f, 1.0f))
        .OnComplete(Note("complete"));
    Step(2);
    engine::DestroyImmediate(go);
    Step(6);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
    // A tween dropped because its target is gone does not run its OnKill, unlike one killed
    // through its sequence.
    EXPECT_EQ(log_, (Log{"complete"}));
}

TEST_F(SequenceTest, RestartByIdReplaysFromTheStartIncludingTheDelay) {
    float x = 2.0f;
    Sequence s = engine::DoSequence()
                     .Append(Linear(x, 6.0f, 0.5f))
                     .SetDelay(0.25f)
                     .SetAutoKill(false)
                     .SetId("highlight")
                     .OnStart(Note("start"));
    // 0.75 s: the 0.25 s delay and the whole 0.5 s tween.
    Step(6);
    EXPECT_EQ(x, 6.0f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(engine::Tweens::Restart("highlight"), 1);
    // The start value is back at once, before another frame runs.
    EXPECT_EQ(x, 2.0f);
    Step(2);
    EXPECT_EQ(x, 2.0f) << "still in the delay";
    // 0.5 s since the restart less the 0.25 s delay is half the tween: 2 + 4 / 2.
    Step(2);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_EQ(log_, (Log{"start", "start"}));
}

TEST_F(SequenceTest, SequencesNest) {
    float x = 0.0f;
    Sequence inner = engine::DoSequence()
                         .Append(Linear(x, 1.0f, 0.5f))
                         .AppendCallback(Note("inner callback"))
                         .OnComplete(Note("inner complete"));
    Sequence outer = engine::DoSequence().AppendInterval(0.5f).Append(inner).AppendCallback(Note("outer callback"));
    outer.OnComplete(Note("outer complete"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    // 0.75 s: the inner sequence started at 0.5 and is halfway through its tween.
    Step(6);
    EXPECT_FLOAT_EQ(x, 0.5f);
    LongFrame(5.0f);
    // All four events fall at 1.0 on the outer time line. The inner sequence finishes completely
    // before the outer one goes on to its next step.
    EXPECT_EQ(log_, (Log{"inner callback", "inner complete", "outer callback", "outer complete"}));
}

TEST_F(SequenceTest, KillCompleteSetsEveryEndAndFiresTheRemainingCallbacks) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence s = engine::DoSequence()
                     .Append(Linear(a, 1.0f, 1.0f))
                     .AppendCallback(Note("callback"))
                     .Append(Linear(b, 3.0f, 1.0f))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    Step(2);
    // Kill(true) completes before it kills: b gets its end value though its tween has not started,
    // and "complete" comes before "kill".
    s.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(log_, (Log{"callback", "complete", "kill"}));
}

TEST_F(SequenceTest, StepsCanOnlyBeAddedBeforeItPlays) {
    float x = 0.0f;
    Tween once = Linear(x, 1.0f, 1.0f);
    // The second Append of the same tween is ignored, otherwise the duration would be 2.
    Sequence s = engine::DoSequence().Append(once).Append(once);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f) << "a tween goes into one place only";
    // One frame sets the sequence playing, and from then on its layout is fixed.
    Step();
    s.AppendInterval(5.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Both are refused, once because it is nested in s and s because it is playing, so other stays
    // empty.
    Sequence other = engine::DoSequence().Append(once).Append(s);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f) << "neither a nested nor a playing tween can be added";
}

}  // namespace
