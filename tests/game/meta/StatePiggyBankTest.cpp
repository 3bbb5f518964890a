// The piggy bank popup: its message and buttons around the break threshold, the inert button's
// hint, breaking the bank, closing, the back key and the entry without animation.
#include "game/meta/StatePiggyBank.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ui/UiProgressBar.h"
#include "game/data/GameData.h"
#include "game/meta/ButtonGrayScale.h"
#include "game/meta/PiggyBankController.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateHome.h"

namespace {

// Each test sets the bank's content, opens the popup and checks what it shows or what a tap does
// to the coins and to the stored content. The break threshold of 300 decides between the real buy
// button and an inert one that floats a hint. The popup's static values carry the request to skip
// the entry animation, so the fixture resets them on both sides of every test.
constexpr const char* POPUP = "StatePiggyBank";

void SetContent(int content) {
    // Deposits add up, so the bank is emptied first to make the content exact.
    PiggyBankController::Reset();
    PiggyBankController::IncreaseProgress(content);
}

class StatePiggyBankTest : public ::testing::Test {
protected:
    StatePiggyBankTest() : bank_(rig_.Popup<StatePiggyBank>(POPUP)) { StatePiggyBank::ResetValues(); }
    ~StatePiggyBankTest() override { StatePiggyBank::ResetValues(); }

    engine::RectTransform& Close() {
        return engine::RectTransform::Of(bank_.moveablePanel->GetTransform().Find("Close")->GetGameObject());
    }

    // Declared before the reference below, which is looked up among the popups the rig builds.
    screenrig::ScreenRig rig_{&ScreenBuilders::AddPiggyBank};
    StatePiggyBank& bank_;
};

TEST_F(StatePiggyBankTest, MessageAndButtonsFollowTheContent) {
    struct Case {
        int content;
        const char* message;
        bool breakable;
    };
    // The contents lie on either side of the two limits: 299 and 300 around breaking, 599 and 600
    // around full.
    const Case cases[] = {
        {0, StatePiggyBank::MESSAGE_SAVE_MORE, false},
        {299, StatePiggyBank::MESSAGE_SAVE_MORE, false},
        {300, StatePiggyBank::MESSAGE_CAN_BREAK, true},
        {599, StatePiggyBank::MESSAGE_CAN_BREAK, true},
        {600, StatePiggyBank::MESSAGE_FULL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        SetContent(c.content);
        // A breakable row leaves this key behind, so it is deleted to let each row show by itself
        // whether opening writes it.
        engine::PlayerPrefs::DeleteKey(StateHome::AutoShowPiggyBank);
        rig_.Open(POPUP);
        EXPECT_EQ(bank_.Content->GetText(), c.message);
        EXPECT_EQ(bank_.QuantityText->GetText(), std::to_string(c.content));
        // The bar fills against the cap of 600, so 300 coins fill half of it.
        EXPECT_FLOAT_EQ(bank_.ProgressImage->Fill(), static_cast<float>(c.content) / 600.0f);
        EXPECT_EQ(bank_.IAPPiggyBank->Interactable(), c.breakable);
        // The inert button is active exactly when the real one cannot be pressed, so a tap finds
        // one of them in every state.
        EXPECT_EQ(bank_.FakeButton->ActiveSelf(), !c.breakable);
        // Unbreakable means fully grey and at double brightness; breakable restores the plain
        // look.
        EXPECT_FLOAT_EQ(bank_._ButtonGrayScale->GrayscaleAmount(), c.breakable ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(bank_._ButtonGrayScale->BrightnessAmount(), c.breakable ? 1.0f : 2.0f);
        EXPECT_EQ(bank_._TextPrice->GetColor(), c.breakable ? bank_.originColor : bank_.grayScaleColor);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(StateHome::AutoShowPiggyBank), c.breakable)
            << "a breakable bank counts as today's automatic showing";
        // The popup has to be closed and settled before the next row opens it with other content.
        rig_.Screens().ExitPopUp();
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
}

TEST_F(StatePiggyBankTest, TheBreakButtonBelowThreeHundredFloatsTheHintAndPaysNothing) {
    SetContent(299);
    const int coins = GameData::GetGem();
    rig_.Open(POPUP);
    // The resting height is taken before the tap, because the hint rises from there and the check
    // below is relative to it.
    const float rest = bank_.InstructionRect->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(bank_.InstructionText->GetColor().a, 0.0f);

    // The tap is aimed at the real button, which is not interactable at 299; FakeButton receives
    // it in its place.
    rig_.Tap(*bank_.IAPPiggyBank);
    EXPECT_FLOAT_EQ(bank_.InstructionText->GetColor().a, 1.0f) << "the inert button took the tap";
    // The hint appears at full opacity, then rises and fades over the same duration. The extra
    // 0.05s steps past the end, so the final values are the ones compared.
    rig_.StepSeconds(StatePiggyBank::INSTRUCTION_RISE_DURATION + 0.05);
    EXPECT_NEAR(bank_.InstructionRect->AnchoredPosition().y, rest + StatePiggyBank::INSTRUCTION_RISE, 0.01f);
    EXPECT_FLOAT_EQ(bank_.InstructionText->GetColor().a, 0.0f);
    EXPECT_EQ(GameData::GetGem(), coins);
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 299);
    EXPECT_EQ(rig_.Top(), POPUP);
}

TEST_F(StatePiggyBankTest, BreakingFourHundredFiftyPaysExactlyThatAndEmptiesTheBank) {
    SetContent(450);
    const int coins = GameData::GetGem();
    rig_.Open(POPUP);
    rig_.Tap(*bank_.IAPPiggyBank);
    // The payout is the whole content, neither the 300 threshold nor the 600 cap.
    EXPECT_EQ(GameData::GetGem(), coins + 450);
    // Breaking removes the key and does not store a 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PiggyBankController::PROGRESS));
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "");
}

TEST_F(StatePiggyBankTest, TheBackKeyLeavesItOpenAndTheCloseButtonShutsIt) {
    SetContent(450);
    rig_.Open(POPUP);
    rig_.Back();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), POPUP);
    rig_.Tap(Close());
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig_.Top(), "");
    // The back key is ignored and the close button only shuts the popup, so the 450 coins stay in
    // the bank.
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 450) << "closing breaks nothing";
}

TEST_F(StatePiggyBankTest, AnEntryWithoutAnimationStartsAtFullSize) {
    for (const bool withoutAnim : {false, true}) {
        SCOPED_TRACE(withoutAnim);
        // Must be set before the load, since the popup picks its starting scale as it opens.
        StatePiggyBank::values.ShouldShowWithoutAnim = withoutAnim;
        rig_.Screens().LoadPopup(POPUP);
        // Read with no step in between: the animated entry begins at 0.9 and grows from there,
        // while the other is at full size at once.
        EXPECT_FLOAT_EQ(bank_.moveablePanel->GetTransform().LocalScale().x, withoutAnim ? 1.0f : 0.9f);
        // Lets the entry finish before the exit is asked for, so the two animations do not
        // overlap.
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
        rig_.Screens().ExitPopUp();
        rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    }
}

}  // namespace
