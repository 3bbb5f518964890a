// Level 0's tutorial (grid, hand, instruction panel) and the booster tutorials.
#include "game/gameplay/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PieceTestKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/gameplay/ParticleHighlight.h"
#include "game/gameplay/TutorialBoosters.h"
#include "game/gameplay/TutorialMain.h"
#include "game/screens/StateGame.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Plays the level 0 and booster tutorials in a headless scene, then reads back which parts are
// active, where they sit and how opaque they are. TutorialTest supplies a camera looking down, a
// floor and a canvas; BoosterTutorialTest adds two booster buttons and the tutorial laid over
// them. Animations are followed by stepping the harness, so the times and frames within a test add
// up. Expected hand positions use the public WorldToCanvas conversion, which has a test of its
// own.
class TutorialTest : public piecekit::PieceScene {
protected:
    // The base class is complete before this body runs, so the harness already exists when the
    // scene objects are created.
    TutorialTest() {
        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.0f, 12.0f, 0.0f});
        // Pitching the camera by 90 degrees makes screen up point along world +z, which the canvas
        // point test relies on.
        eye.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        camera_ = &eye.AddComponent<engine::Camera>();
        // Objects placed on the grid rest on it, whatever physics they are given.
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // The box is 1 unit thick, so centring it at -0.5 puts its top at y = 0 and a resting unit
        // cube has its centre at 0.5.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(Vector3{20.0f, 1.0f, 20.0f});
        engine::GameObject& canvas = engine::GameObject::Create("GameCanvas");
        canvas.AddComponent<engine::Canvas>();
        canvas_ = &RectTransform::Of(canvas);
    }

    // A null part counts as hidden: a missing reference fails the checks that expect something
    // shown, but passes those that expect it hidden.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

    // Uses the position at the time of the call, so a piece that has moved since the hand was
    // placed gives a slightly different point.
    Vector2 CanvasPointOf(const DragableObject& piece) const {
        return TutorialManager::WorldToCanvas(*camera_, piece.GetTransform().Position(), *canvas_);
    }

    engine::Camera* camera_ = nullptr;
    RectTransform* canvas_ = nullptr;
};

TEST_F(TutorialTest, TheHandPointsAtTheNextObjectToTap) {
    // Kind 0 sits at indexes 0, 2 and 4, kind 1 at 1 and 5, and kind 2 at 3. The cases below refer
    // to these indexes.
    std::vector<DragableObject*> pieces = FillPlayArea({0, 1, 0, 2, 0, 1});
    struct Case {
        const char* name;
        std::vector<int> chosen;
        // Index into the pieces, or -1 when no target is expected.
        int target;
    };
    // The selection {2, 0} is deliberately out of list order: 4 is still the piece left. With 0, 2
    // and 4 all chosen the answer is null although other kinds remain, so the hand does not switch
    // to another kind.
    const std::vector<Case> cases{
        {"nothing selected: the first listed", {}, 0},       {"one selected: the next of its kind", {0}, 2},
        {"two selected: the last of their kind", {2, 0}, 4}, {"another kind selected", {1}, 5},
        {"nothing of the kind left", {0, 2, 4}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DragableObject*> chosen;
        for (int i : c.chosen) chosen.push_back(pieces[static_cast<std::size_t>(i)]);
        DragableObject* expected = c.target < 0 ? nullptr : pieces[static_cast<std::size_t>(c.target)];
        EXPECT_EQ(TutorialManager::FindHandTarget(pieces, chosen), expected);
    }
    EXPECT_EQ(TutorialManager::FindHandTarget({}, {}), nullptr);
}

TEST_F(TutorialTest, CanvasPointsAreMeasuredFromTheCanvasPivot) {
    Vector2 size = canvas_->Size();
    // With an empty canvas the half-size checks at the end would compare zero with zero.
    ASSERT_GT(size.x, 0.0f);
    // The world origin lies straight below the camera, so it falls on the canvas centre, where the
    // pivot starts out.
    EXPECT_LT((TutorialManager::WorldToCanvas(*camera_, Vector3::Zero(), *canvas_) - Vector2::Zero()).Magnitude(),
              1e-3f);
    // The point is twice as far along z as along x, so its canvas y must be the larger one if z is
    // up.
    Vector2 rightAndUp = TutorialManager::WorldToCanvas(*camera_, {1.0f, 0.5f, 2.0f}, *canvas_);
    EXPECT_GT(rightAndUp.x, 0.0f);
    EXPECT_GT(rightAndUp.y, rightAndUp.x) << "screen up is +z";
    // Moving the pivot to the corner shifts the same world point by half the canvas: on one 1000
    // units wide, x would go from 0 to 500.
    canvas_->SetPivot({0.0f, 0.0f});
    Vector2 fromCorner = TutorialManager::WorldToCanvas(*camera_, Vector3::Zero(), *canvas_);
    EXPECT_NEAR(fromCorner.x, size.x * 0.5f, 1e-2f);
    EXPECT_NEAR(fromCorner.y, size.y * 0.5f, 1e-2f);
}

TEST_F(TutorialTest, LevelZeroSpawnsThreeKindsAndShowsHandAndTextAfterASecond) {
    AddSounds({"Correct"});
    // Creates the selection controller before anything is spawned; the spawned pieces are read
    // from its list below.
    Logic();
    ParticleHighlight& glow = ParticleHighlight::Create();
    TutorialMain& panel = TutorialMain::Create(*canvas_);
    TutorialManager& tutorial = TutorialManager::Create(*canvas_);
    tutorial.TutorialObjects = {piecekit::CubeTemplate("Tut0"), piecekit::CubeTemplate("Tut1"),
                                piecekit::CubeTemplate("Tut2")};
    harness_.Step();
    // Nothing here assigns the panel to the tutorial. It has to be connected by the time the first
    // step is over.
    ASSERT_EQ(tutorial.TutorialMain, &panel);

    tutorial.SpawnTutorial();
    std::vector<DragableObject*>& pieces = Logic().DragableObjects();
    // Three templates with three copies each. This is an assertion because the code below indexes
    // the list up to the ninth piece.
    ASSERT_EQ(pieces.size(), 9u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The list is grouped by kind: pieces 0 to 2 are kind 0, 3 to 5 kind 1 and 6 to 8 kind 2.
        // Just the first group is marked as tutorial objects.
        EXPECT_EQ(pieces[i]->Index(), static_cast<int>(i / 3)) << i;
        EXPECT_EQ(pieces[i]->isTutorial, i < 3) << i;
        // Puts each piece straight on its grid place, so the hand's expected position does not
        // depend on how far a spawn movement has got.
        pieces[i]->GetTransform().SetPosition(TutorialManager::TUTORIAL_POSITIONS[i]);
    }
    EXPECT_TRUE(tutorial.IsStartTutorial());
    EXPECT_EQ(tutorial.TutorialIndex(), TutorialManager::STEP_FIRST_MATCH_PENDING);

    // This step and the next bracket the one-second delay: still hidden at 0.95 s, shown at 1.05
    // s.
    harness_.StepSeconds(0.95);
    EXPECT_FALSE(Shown(tutorial.HandTransform.Get()));
    EXPECT_FALSE(Shown(panel.TutInstruction.Get()));
    harness_.StepSeconds(0.1);
    ASSERT_TRUE(Shown(tutorial.HandTransform.Get()));
    // Canvas units are pixels here; the objects may still settle on the floor a little.
    EXPECT_LT((tutorial.HandTransform->AnchoredPosition() - CanvasPointOf(*pieces[0])).Magnitude(), 0.05f);
    EXPECT_TRUE(glow.GetGameObject().ActiveSelf());
    Vector3 glowAt = glow.GetTransform().Position();
    EXPECT_NEAR(glowAt.x, -2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(glowAt.y, ParticleHighlight::HEIGHT);
    EXPECT_NEAR(glowAt.z, 0.0f, 1e-3f);
    EXPECT_TRUE(Shown(panel.TutInstruction.Get()));
    EXPECT_EQ(panel.TextTutInstruction->GetText(), "Tap three identical objects to match!");
    EXPECT_EQ(Effects("Correct").size(), 1u);

    // With the first kind-0 object selected the hand moves on to the next one.
    Logic().ChosenObjects().push_back(pieces[0]);
    // The target is chosen again on each call, so the changed selection takes effect here.
    tutorial.PlayAnimHand();
    EXPECT_LT((tutorial.HandTransform->AnchoredPosition() - CanvasPointOf(*pieces[1])).Magnitude(), 0.05f);
    // Keeps the check above meaningful: the two pieces are more than 10 units apart on the canvas,
    // so a hand left at the first could not pass the 0.05 tolerance.
    EXPECT_GT((CanvasPointOf(*pieces[1]) - CanvasPointOf(*pieces[0])).Magnitude(), 10.0f);
}

TEST_F(TutorialTest, TheHandPulsesReappearsAfterAReleaseAndStaysAwayOnceTheTutorialEnds) {
    FillPlayArea({0, 0, 0});
    TutorialManager& tutorial = TutorialManager::Create(*canvas_);
    // The hand needs both the started flag and the pending step. The last loop takes away one at a
    // time and expects it to stay hidden.
    tutorial.SetIsStartTutorial(true);
    tutorial.SetTutorialIndex(TutorialManager::STEP_FIRST_MATCH_PENDING);
    engine::Transform& hand = tutorial.HandTransform->GetTransform();

    tutorial.PlayAnimHand();
    // The pulse reaches its peak after 18 frames and is back at normal size after 18 more, so both
    // checks land on turning points.
    harness_.Step(18);
    EXPECT_NEAR(hand.LocalScale().x, TutorialManager::HAND_PULSE_SCALE, 1e-3f);
    harness_.Step(18);
    EXPECT_NEAR(hand.LocalScale().x, 1.0f, 1e-3f);

    // A touch hides the hand; the release brings it back 0.1 s later, unless cancelled.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        tutorial.StopSequenceHand();
        // Hidden again in each round, because the first round ends with the hand shown and would
        // otherwise spoil the cancelled one.
        tutorial.SetActiveHand(false);
        tutorial.DelayShowAnimationHand();
        if (cancel) tutorial.StopDelayAnimationHand();
        // Waits past the 0.1 s delay, so a hand still hidden has been cancelled and is not merely
        // late.
        harness_.StepSeconds(0.15);
        EXPECT_EQ(Shown(tutorial.HandTransform.Get()), !cancel);
    }

    // First not started but at the right step, then started but past the first match.
    for (auto [start, step] : {std::pair{false, TutorialManager::STEP_FIRST_MATCH_PENDING},
                               std::pair{true, TutorialManager::STEP_FIRST_MATCH_DONE}}) {
        tutorial.SetActiveHand(false);
        tutorial.SetIsStartTutorial(start);
        tutorial.SetTutorialIndex(step);
        tutorial.PlayAnimHand();
        EXPECT_FALSE(Shown(tutorial.HandTransform.Get()));
    }
}

TEST_F(TutorialTest, ThePraiseFollowsTheFirstMatchThenTheSecondTextFadesIn) {
    AddSounds({"Correct", "create_bonus"});
    TutorialMain& panel = TutorialMain::Create(*canvas_);
    EXPECT_FALSE(Shown(panel.TutInstruction.Get()));
    EXPECT_FALSE(Shown(panel.Compliment.Get()));
    panel.ShowTutAnimation1();
    harness_.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(panel.TutInstruction->Alpha(), 1.0f);

    panel.ShowTutAnimation2();
    auto* praise = panel.Compliment->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(praise, nullptr);
    engine::Transform& praiseTransform = panel.Compliment->GetTransform();
    // Counted from ShowTutAnimation2, the checks fall at 0.32, 1.42, 2.22 and 2.52 s. Changing one
    // step moves all the later ones.
    harness_.StepSeconds(0.32);
    EXPECT_FLOAT_EQ(panel.TutInstruction->Alpha(), 0.0f);
    EXPECT_EQ(Effects("create_bonus").size(), 1u);
    harness_.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(praise->Alpha(), 1.0f);
    EXPECT_NEAR(praiseTransform.LocalScale().x, 1.0f, 1e-4f);
    // The first text is still set at this point, though faded out; it is replaced only after the
    // praise.
    EXPECT_EQ(panel.TextTutInstruction->GetText(), panel.TutInstructionContent1);
    // Clips last 10 s and effects stay findable for twice that, so this cue is still counted when
    // the second one makes two.
    EXPECT_EQ(Effects("Correct").size(), 1u);

    // The praise leaves from 1.9 s; the second text starts fading in at 2.2 s.
    harness_.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(praise->Alpha(), 0.0f);
    EXPECT_EQ(panel.TextTutInstruction->GetText(), "Match all objects to win the level!");
    EXPECT_EQ(Effects("Correct").size(), 2u);
    // At 2.22 s the fade is only about 0.02 s old, so the opacity must lie strictly between its
    // ends.
    EXPECT_GT(panel.TutInstruction->Alpha(), 0.0f);
    EXPECT_LT(panel.TutInstruction->Alpha(), 1.0f);
    harness_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.TutInstruction->Alpha(), 1.0f);

    panel.EndTut();
    // EndTut fades the panel out over time, so its opacity is checked after a wait. ResetTut, in
    // the next test, hides it at once.
    harness_.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(panel.TutInstruction->Alpha(), 0.0f);
}

TEST_F(TutorialTest, AResetStopsThePraiseHalfwayAndHidesThePanel) {
    TutorialMain& panel = TutorialMain::Create(*canvas_);
    panel.ShowTutAnimation1();
    panel.ShowTutAnimation2();
    // Stops while the praise is on screen, well before the text changes at about 2.2 s.
    harness_.StepSeconds(1.0);
    panel.ResetTut();
    EXPECT_FALSE(Shown(panel.TutInstruction.Get()));
    EXPECT_FALSE(Shown(panel.Compliment.Get()));
    // Brings the total to 3 s, past the moment of the text change. A sequence still running would
    // have shown the second text by now.
    harness_.StepSeconds(2.0);
    EXPECT_EQ(panel.TextTutInstruction->GetText(), panel.TutInstructionContent1) << "the sequence was killed";
    EXPECT_FALSE(Shown(panel.Compliment.Get()));
}

// Adds the booster buttons, the world anchor for the hands and the booster tutorial to the base
// scene. Tests start with both buttons in one row and the hands already at their resting places.
class BoosterTutorialTest : public TutorialTest {
protected:
    BoosterTutorialTest() {
        RectTransform& row = RectTransform::Create("Boosters", canvas_->GetTransform());
        row.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        row.SetAnchoredPosition({0.0f, 160.0f});
        row.SetSizeDelta({700.0f, 200.0f});
        // The screen's own start-up is not part of these tests: it stays asleep.
        engine::GameObject& screen = engine::GameObject::Create("Game", canvas_->GetTransform());
        // Has to come before StateGame is added, so that the component joins an object that is
        // already inactive.
        screen.SetActive(false);
        game_ = &screen.AddComponent<StateGame>();
        // The hint button is created first and placed left of centre, freeze second and right of
        // centre. Creation order gives the row order the tests expect.
        game_->ButtonHint = &AddButton(row, "ButtonHint", -200.0f);
        game_->ButtonFreeze = &AddButton(row, "ButtonFreeze", 200.0f);
        engine::GameObject& marker = engine::GameObject::Create("BoosterMarker");
        // Under the downward camera, z = -5 lies below the middle of the screen. The hands take
        // their height from this point.
        marker.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        game_->worldTransformBooster = &marker.GetTransform();
        manager_ = &TutorialManager::Create(*canvas_);
        // Raw pointers are copied at this moment, so the buttons and the anchor must be assigned
        // first; otherwise the tutorial would receive nulls.
        const TutorialBoosters::Targets targets{game_->ButtonHint.Get(), game_->ButtonFreeze.Get(),
                                                game_->worldTransformBooster.Get(), game_->CameraMain.Get()};
        boosters_ = &TutorialBoosters::Create(targets, *canvas_);
        // Places the hands and records their resting points, so it follows the layout of the row
        // and the anchor.
        boosters_->InitPosition();
        harness_.Step();
    }

    static engine::Button& AddButton(RectTransform& row, const char* name, float x) {
        RectTransform& rect = RectTransform::Create(name, row.GetTransform());
        rect.SetAnchoredPosition({x, 0.0f});
        rect.SetSizeDelta({180.0f, 180.0f});
        return rect.GetGameObject().AddComponent<engine::Button>();
    }

    // Lists the children of whatever parent the hint button has now, from back to front, so it
    // shows when highlighting reorders the row.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> names;
        for (const engine::Transform* child : game_->ButtonHint->GetTransform().Parent()->Children()) {
            names.push_back(child->GetGameObject().Name());
        }
        return names;
    }

    StateGame* game_ = nullptr;
    TutorialManager* manager_ = nullptr;
    TutorialBoosters* boosters_ = nullptr;
};

TEST_F(BoosterTutorialTest, TheHandsRestLevelWithTheBoosterAnchor) {
    float y = TutorialManager::WorldToCanvas(*camera_, game_->worldTransformBooster->Position(), *canvas_).y;
    for (const RectTransform* hand : {boosters_->TutHandHint.Get(), boosters_->TutHandFreeze.Get()}) {
        EXPECT_NEAR(hand->AnchoredPosition().y, y, 1e-3f);
    }
    // The stored resting points lie 10 units outside the hands' initial places: further left for
    // hint, further right for freeze.
    EXPECT_NEAR(boosters_->tempAnchoredPosHint.x, boosters_->TutHandHint->AnchoredPosition().x - 10.0f, 1e-3f);
    EXPECT_NEAR(boosters_->tempAnchoredPosFreeze.x, boosters_->TutHandFreeze->AnchoredPosition().x + 10.0f, 1e-3f);
    EXPECT_EQ(RowOrder(), (std::vector<std::string>{"ButtonHint", "ButtonFreeze", "BoosterTutOverlay"}));
}

TEST_F(BoosterTutorialTest, ATutorialShowsOnlyOnItsLevelUntilTheBoosterWasUsed) {
    struct Case {
        int level;
        bool usedHint;
        bool usedFreeze;
        const char* expected;
    };
    // Hint belongs to level 4 and freeze to level 9, and each looks only at its own used flag:
    // having used the hint does not suppress freeze on level 9.
    const std::vector<Case> cases{
        {4, false, false, "hint"}, {4, true, false, ""},  {9, false, false, "freeze"}, {9, true, false, "freeze"},
        {9, false, true, ""},      {5, false, false, ""}, {0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.usedHint ? " used hint" : "") + (c.usedFreeze ? " used freeze" : ""));
        // Clears what the previous case stored, and must run before this case's level and used
        // flags are written.
        harness_.GetEngine().Prefs().DeleteAll();
        GameData::SetCurrentLevel(c.level);
        if (c.usedHint) GameData::SaveUsedToUsedHint();
        if (c.usedFreeze) GameData::SaveUsedTouseFreeze();
        boosters_->CheckAndShowBoosterTut();
        std::string shown = Shown(boosters_->TutHandHint.Get())     ? "hint"
                            : Shown(boosters_->TutHandFreeze.Get()) ? "freeze"
                                                                    : "";
        EXPECT_EQ(shown, c.expected);
        // The flag has to agree with the screen: set exactly when one of the hands is up.
        EXPECT_EQ(manager_->IsTutorialBooster(), !shown.empty());
        // Both are ended whichever was shown, even if neither was, so the next case starts with
        // the hands hidden.
        boosters_->EndTutorialBoosterHint();
        boosters_->EndTutorialBoosterFreeze();
    }
}

TEST_F(BoosterTutorialTest, TheHighlightedButtonComesInFrontUntilItsBoosterIsUsed) {
    struct Case {
        bool hint;
        float reach;
        Vector2 labelOffset;
        std::vector<std::string> order;
    };
    // Hint swings 50 units left and freeze 50 right. The overlay sits between the buttons in the
    // order, covering the other one and leaving the highlighted one in front.
    const std::vector<Case> cases{
        {true, -50.0f, {-30.0f, 30.0f}, {"ButtonFreeze", "BoosterTutOverlay", "ButtonHint"}},
        {false, 50.0f, {70.0f, 30.0f}, {"ButtonHint", "BoosterTutOverlay", "ButtonFreeze"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint ? "hint" : "freeze");
        RectTransform* hand = c.hint ? boosters_->TutHandHint.Get() : boosters_->TutHandFreeze.Get();
        engine::Text* label = c.hint ? boosters_->TutHintInstruction.Get() : boosters_->TutFreezeInstruction.Get();
        // Read before highlighting, as the hand and label positions below are measured from this
        // point.
        Vector2 rest = c.hint ? boosters_->tempAnchoredPosHint : boosters_->tempAnchoredPosFreeze;
        if (c.hint) {
            boosters_->HighLightHint();
        } else {
            boosters_->HighlightFreeze();
        }
        EXPECT_TRUE(manager_->IsTutorialBooster());
        EXPECT_EQ(RowOrder(), c.order);
        EXPECT_TRUE(Shown(boosters_->BoosterTutCanvasgroup.Get()));
        // The overlay is active from the start but fully transparent; it fades in over the next 12
        // frames.
        EXPECT_FLOAT_EQ(boosters_->BoosterTutCanvasgroup->Alpha(), 0.0f);
        EXPECT_TRUE(Shown(label));
        Vector2 labelAt = RectTransform::Of(label->GetGameObject()).AnchoredPosition();
        EXPECT_LT((labelAt - (rest + c.labelOffset)).Magnitude(), 1e-3f);
        EXPECT_LT((hand->AnchoredPosition() - rest).Magnitude(), 1e-3f);

        harness_.Step(12);
        EXPECT_FLOAT_EQ(boosters_->BoosterTutCanvasgroup->Alpha(), 1.0f);
        // Frames add up from the highlight: 12 + 30 = 42 brings the hand to its far point, and 42
        // more bring it back to rest at frame 84.
        harness_.Step(30);
        EXPECT_NEAR(hand->AnchoredPosition().x, rest.x + c.reach, 1e-2f);
        harness_.Step(42);
        EXPECT_NEAR(hand->AnchoredPosition().x, rest.x, 1e-2f) << "and back, over and over";

        if (c.hint) {
            boosters_->EndTutorialBoosterHint();
        } else {
            boosters_->EndTutorialBoosterFreeze();
        }
        EXPECT_FALSE(manager_->IsTutorialBooster());
        // The original order must return, since the next case starts from this same row.
        EXPECT_EQ(RowOrder(), (std::vector<std::string>{"ButtonHint", "ButtonFreeze", "BoosterTutOverlay"}));
        EXPECT_FALSE(Shown(boosters_->BoosterTutCanvasgroup.Get()));
        EXPECT_FALSE(Shown(hand));
        EXPECT_FALSE(Shown(label));
    }
}

}  // namespace
