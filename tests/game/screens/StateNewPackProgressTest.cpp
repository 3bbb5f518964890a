// The pack progress popup: the bar opens and fills from the last share to full, the next pack is
// unlocked and handed to the object catalogue, and the new pack popup follows; the whole way from
// a clear that completes a pack to the cleared popup; the back key.
#include "game/screens/StateNewPackProgress.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/levels/NewPackController.h"
#include "game/levels/ObjectLoader.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateClear.h"
#include "game/screens/StateNewPack.h"
#include "game/screens/StateStarMultiple.h"

namespace {

// Sets up the moment after a level is cleared, with one pack of objects ready to be unlocked. Each
// test chooses the saved pack counters with SetPackState before it opens a popup, then steps the
// rig through the timed sequence.
class StateNewPackProgressTest : public ::testing::Test {
protected:
    StateNewPackProgressTest() {
        rig_.play.AddPack(NewPackController::packNames[0], "fresh", StateNewPack::OBJECT_COUNT);
        // The level played is still 1 while the saved current level is already 2. The difference
        // lets a test tell for which of the two the unlock is recorded.
        rig_.play.level->currentLevel = 1;
        GameData::SetCurrentLevel(2);
        StateClear::values.ShouldShowNewPackPart = true;
    }
    // The values are static and outlive the fixture, so the flag is put back for whichever test
    // runs next in the same process.
    ~StateNewPackProgressTest() override { StateClear::values.ShouldShowNewPackPart = true; }

    // Writes the saved counters directly: the number of packs unlocked and the levels cleared
    // towards the next one.
    static void SetPackState(int unlocked, int progress) {
        engine::PlayerPrefs::SetInt(std::string(NewPackController::TOTAL_PACK_KEY), unlocked);
        engine::PlayerPrefs::SetInt(std::string(NewPackController::LEVEL_PROGRESS_KEY), progress);
    }

    StateNewPackProgress& Screen() { return rig_.Popup<StateNewPackProgress>("NewPackProgress"); }

    screenrig::ScreenRig rig_{&ScreenBuilders::AddLevelEndPopups};
};

TEST_F(StateNewPackProgressTest, FillsToFullUnlocksThePackAndHandsOverToTheNewPack) {
    // No pack yet: the first one needs two levels, and this clear was the second.
    SetPackState(0, 2);
    EXPECT_EQ(Screen().ProgressParent->SizeDelta(), StateNewPackProgress::HOLDER_START_SIZE);

    rig_.Screens().LoadPopup("NewPackProgress");
    // With 2 of 2 levels done, the bar starts at the share before this clear, 1 of 2, which gives
    // the fill of 0.5 and the text %50.
    rig_.Step();
    EXPECT_EQ(Screen().ProgressText->GetText(), "%50");
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 0.5f);
    EXPECT_LT(Screen().ProgressParent->SizeDelta().y, 40.0f) << "the holder opens from nothing";
    EXPECT_FLOAT_EQ(Screen().ProgressCvg->Alpha(), 0.0f);

    // The unlock takes place as the popup opens, not when the bar is full: after one frame the
    // pack count is 1 and the level progress is back to 0.
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1);
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 0);
    EXPECT_TRUE(NewPackController::NeedPackObjectInLevel(1)) << "the unlock is recorded for the level cleared";
    // The record covers a limited run of levels. Starting from level 1, this is the first level
    // beyond it.
    EXPECT_FALSE(NewPackController::NeedPackObjectInLevel(1 + NewPackController::PACK_OBJECT_LEVELS));
    const auto& pending = rig_.play.loader->GetPendingTemplates();
    ASSERT_EQ(pending.size(), static_cast<std::size_t>(StateNewPack::OBJECT_COUNT));
    EXPECT_EQ(pending.front()->Name(), "fresh0");

    // The holder opens and the content fades in over the sum of both durations, and the bar must
    // not have moved by then.
    rig_.StepSeconds(StateNewPackProgress::OPEN_DURATION + StateNewPackProgress::FADE_DURATION + 0.05);
    EXPECT_EQ(Screen().ProgressParent->SizeDelta(), StateNewPackProgress::HOLDER_OPEN_SIZE);
    EXPECT_FLOAT_EQ(Screen().ProgressCvg->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 0.5f) << "the fill waits";

    // Steps add up, so the time already run is allowed for by taking 0.6 s off. The popup must
    // still be on top once the bar is full.
    rig_.StepSeconds(StateNewPackProgress::FILL_DELAY + StateNewPackProgress::FILL_DURATION - 0.6);
    EXPECT_FLOAT_EQ(Screen().ProgressImage->FillAmount(), 1.0f);
    EXPECT_EQ(Screen().ProgressText->GetText(), "%100");
    EXPECT_EQ(rig_.Top(), "NewPackProgress");

    rig_.StepSeconds(StateNewPackProgress::NEXT_POPUP_TIME - 2.0);
    EXPECT_EQ(rig_.Top(), "NewPack");
    // The old popup stays in the list until its exit has ended, so it can only be checked as
    // closed after this wait.
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_FALSE(rig_.IsOpen("NewPackProgress"));
}

TEST_F(StateNewPackProgressTest, BackKeyDoesNothing) {
    SetPackState(0, 2);
    rig_.Open("NewPackProgress");
    rig_.Back();
    EXPECT_EQ(rig_.Top(), "NewPackProgress");
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1) << "the pack is unlocked once";
}

TEST_F(StateNewPackProgressTest, AClearThatCompletesAPackLeadsThroughThePackScreensToTheClearedPopup) {
    // One level short of the two needed: this clear has to bring the count to 2 on the way,
    // whereas the other tests start with 2 and open the popup directly.
    SetPackState(0, 1);
    rig_.play.stateGame->StarCount = 7;
    rig_.Open("StarMultiple");
    // The button is found by its object names, so renaming Content or ButtonClaim where the popup
    // is built breaks this lookup. ButtonOK below is found the same way.
    engine::Transform* claim =
        rig_.Popup<StateStarMultiple>("StarMultiple").moveablePanel->GetTransform().Find("Content")->Find("ButtonClaim");
    rig_.Tap(*claim->GetGameObject().GetComponent<engine::Button>());
    EXPECT_EQ(rig_.Top(), "NewPackProgress");

    rig_.StepSeconds(StateNewPackProgress::NEXT_POPUP_TIME + screenrig::ScreenRig::SETTLE);
    // Stops here if the sequence did not arrive, as the steps below press a button on this popup.
    ASSERT_EQ(rig_.Top(), "NewPack");
    EXPECT_EQ(rig_.Popup<StateNewPack>("NewPack").ShowingObjects.size(), static_cast<std::size_t>(StateNewPack::OBJECT_COUNT));

    engine::Transform* ok = rig_.Popup<StateNewPack>("NewPack").moveablePanel->GetTransform().Find("Content")->Find("ButtonOK");
    rig_.Tap(*ok->GetGameObject().GetComponent<engine::Button>());
    EXPECT_EQ(rig_.Top(), "Clear");
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    const auto& clear = rig_.Popup<StateClear>("Clear");
    EXPECT_FALSE(clear.NewPackPart->ActiveSelf()) << "the pack was just presented";
    // The 7 stars set at the start arrive unchanged through the claim button.
    EXPECT_EQ(GameData::GetStarChestProgress(), 7);
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1);
    // Each popup passed on the way has left the list by now, and only Clear remains.
    EXPECT_EQ(static_cast<int>(rig_.Screens()._showingPopups.size()), 1);
}

}  // namespace
