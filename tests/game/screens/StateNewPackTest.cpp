// The new pack popup: the objects of the newest pack in their holders, without shadows, turning;
// a pack folder of another size shows nothing but still leads on; leaving gives the objects back
// to the pool as they were; OK and the back key.
#include "game/screens/StateNewPack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GPoolManager.h"
#include "game/levels/NewPackController.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateClear.h"

namespace {

using engine::Vector3;

// Degrees the object has turned about its local z axis away from `base`.
float TurnAboutZ(engine::Quaternion base, engine::Quaternion now) {
    // Undoing base first leaves just the turn made since then, in base's own axes. A pure z turn
    // of d degrees takes the x axis to (cos d, sin d, 0), so atan2 gives d back with its sign: 30
    // degrees gives (0.87, 0.5) and so 30. The result wraps at 180, so it can't tell larger turns
    // apart.
    const Vector3 x = (base.Inverse() * now) * Vector3{1.0f, 0.0f, 0.0f};
    return std::atan2(x.y, x.x) * 180.0f / std::numbers::pi_v<float>;
}

// The rig is a member, so it is already built when the constructor body writes the preference and
// the flag. Nothing is opened here; each test adds a pack of the size it needs first and then
// opens the popup.
class StateNewPackTest : public ::testing::Test {
protected:
    StateNewPackTest() {
        // One pack unlocked: it is the newest.
        engine::PlayerPrefs::SetInt(std::string(NewPackController::TOTAL_PACK_KEY), 1);
        StateClear::values.ShouldShowNewPackPart = true;
    }
    // The flag is static and outlives the fixture. The OK button leaves it false, so it is put
    // back for whatever test runs next in the same process.
    ~StateNewPackTest() override { StateClear::values.ShouldShowNewPackPart = true; }

    // With a pack total of 1, the name at index 0 is the newest pack. Call this before opening the
    // popup, which picks up the pack's objects as it opens.
    void AddNewestPack(int templates) { rig_.play.AddPack(NewPackController::packNames[0], "fresh", templates); }
    StateNewPack& Screen() { return rig_.Popup<StateNewPack>("NewPack"); }
    // The path must exist under the panel, as every step of it is dereferenced straight away.
    engine::Button& Ok() {
        engine::Transform* ok = Screen().moveablePanel->GetTransform().Find("Content")->Find("ButtonOK");
        return *ok->GetGameObject().GetComponent<engine::Button>();
    }

    screenrig::ScreenRig rig_{&ScreenBuilders::AddLevelEndPopups};
};

class StateNewPackCountTest : public StateNewPackTest, public ::testing::WithParamInterface<int> {};

TEST_P(StateNewPackCountTest, OnlyAFullPackShowsButOkAlwaysLeadsToTheClearedPopup) {
    const int templates = GetParam();
    AddNewestPack(templates);
    rig_.Open("NewPack");
    // The popup fills its holders only on an exact match; one object too few or too many means
    // none are shown at all.
    const std::size_t expected = templates == StateNewPack::OBJECT_COUNT ? static_cast<std::size_t>(templates) : 0;
    EXPECT_EQ(Screen().ShowingObjects.size(), expected);
    // The copies are counted apart from the shown objects: a pack of 7 gives 7 preview objects
    // even when no holder is filled.
    EXPECT_EQ(Screen().PreviewObjects.size(), static_cast<std::size_t>(templates));
    EXPECT_TRUE(Screen().CameraPreview->GetGameObject().ActiveSelf());

    rig_.Tap(Ok());
    EXPECT_EQ(rig_.Top(), "Clear");
    // OK clears the flag also when nothing was shown, so a pack of the wrong size can't hold the
    // player at this popup.
    EXPECT_FALSE(StateClear::values.ShouldShowNewPackPart);
}

// The positive case runs only while OBJECT_COUNT is one of these values. If the constant changes,
// move the values so that they still cover it and a neighbour on each side.
INSTANTIATE_TEST_SUITE_P(Templates, StateNewPackCountTest, ::testing::Values(7, 8, 9));

TEST_F(StateNewPackTest, ObjectsSitInTheirHoldersWithoutShadowsAndSwingBackAndForth) {
    AddNewestPack(StateNewPack::OBJECT_COUNT);
    // No time is stepped after loading, so the checks below meet the objects in their starting
    // pose, before the turn has moved them away from it.
    rig_.Screens().LoadPopup("NewPack");
    ASSERT_EQ(Screen().ShowingObjects.size(), static_cast<std::size_t>(StateNewPack::OBJECT_COUNT));
    const engine::Quaternion base = engine::Quaternion::Euler(Screen().angle);
    for (std::size_t i = 0; i < Screen().ShowingObjects.size(); ++i) {
        engine::GameObject& object = *Screen().ShowingObjects[i];
        EXPECT_EQ(object.GetTransform().Parent(), Screen().NewObjectsParent[i]);
        EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3::Zero());
        EXPECT_NEAR(engine::Quaternion::Angle(base, object.GetTransform().LocalRotation()), 0.0f, 0.5f);
        EXPECT_FALSE(object.GetComponent<engine::MeshRenderer>()->receiveShadows);
        // The enlargement is on the holder, not on the pooled object.
        EXPECT_NEAR(Screen().NewObjectsParent[i]->LocalScale().x, StateNewPack::HOLDER_SHOW_SCALE, 1e-5f);
    }

    engine::Transform& first = Screen().ShowingObjects.front()->GetTransform();
    rig_.StepSeconds(StateNewPack::FIRST_TURN_DURATION);
    // Either direction is accepted for the first turn, so only its size is compared with
    // FIRST_TURN. The measured sign is kept for the next two checks: if it came out as +20, the
    // swings must end at -20 and then +20 again. The steps add up, so each reading falls at the
    // end of one movement.
    const float swungOut = TurnAboutZ(base, first.LocalRotation());
    EXPECT_NEAR(std::abs(swungOut), StateNewPack::FIRST_TURN, 1.0f);
    rig_.StepSeconds(StateNewPack::SWING_DURATION);
    EXPECT_NEAR(TurnAboutZ(base, first.LocalRotation()), -swungOut, 1.0f);
    rig_.StepSeconds(StateNewPack::SWING_DURATION);
    EXPECT_NEAR(TurnAboutZ(base, first.LocalRotation()), swungOut, 1.0f);
}

TEST_F(StateNewPackTest, LeavingGivesTheObjectsBackAsTheyWereAndStopsThePreview) {
    AddNewestPack(StateNewPack::OBJECT_COUNT);
    rig_.Open("NewPack");
    // Copied before leaving, because the screen empties its own list on the way out and the
    // objects must still be reachable afterwards.
    std::vector<engine::Ref<engine::GameObject>> shown = Screen().ShowingObjects;
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(StateNewPack::OBJECT_COUNT));

    rig_.Screens().ExitPopUp();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_TRUE(Screen().ShowingObjects.empty());
    EXPECT_FALSE(Screen().CameraPreview->GetGameObject().ActiveSelf());
    for (const auto& object : shown) {
        ASSERT_TRUE(object);
        EXPECT_FALSE(object->ActiveSelf()) << "parked in the pool";
        EXPECT_TRUE(object->GetComponent<engine::MeshRenderer>()->receiveShadows);
        EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One());
        // A turn left running would go on rotating a parked object, which the pool hands out again
        // later.
        EXPECT_FALSE(engine::Tweens::IsTweeningTarget(engine::TweenTargetOf(object->GetTransform()))) << "it stopped turning";
    }
    for (const auto& holder : Screen().NewObjectsParent) EXPECT_EQ(holder->LocalScale(), Vector3::One());

    // Opening a second time shows that the objects returned are usable again, and that the pool
    // doesn't build new ones.
    rig_.Open("NewPack");
    EXPECT_EQ(Screen().ShowingObjects.size(), static_cast<std::size_t>(StateNewPack::OBJECT_COUNT));
    EXPECT_EQ(Screen().ShowingObjects.front().Get(), shown.front().Get()) << "the pool hands the same copies out";
}

TEST_F(StateNewPackTest, BackKeyDoesNothing) {
    AddNewestPack(StateNewPack::OBJECT_COUNT);
    rig_.Open("NewPack");
    rig_.Back();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "NewPack");
    // The flag still being set shows that the key didn't run the OK path behind the scenes.
    EXPECT_TRUE(StateClear::values.ShouldShowNewPackPart);
}

}  // namespace
