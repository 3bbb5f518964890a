// The home screen: what an entry shows (level, coins, chests, piggy bank), the one automatic
// popup an entry may open, the play button, the chest buttons, the offer count-downs, the match
// pass button's place, the coin payout, the decoration switch and the back key.
#include "game/screens/StateHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/SessionFlag.h"
#include "game/core/ScreenNames.h"
#include "game/core/TimeFromEventHelper.h"
#include "game/data/GameData.h"
#include "game/gameplay/LightAnimation.h"
#include "game/matchpass/MatchPassManager.h"
#include "game/meta/PiggyBankController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/meta/StateEventOffer.h"
#include "game/meta/StatePiggyBank.h"
#include "game/meta/StateSpecialOffer.h"
#include "game/scenes/SceneUi.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateOpenChest.h"
#include "game/screens/StateShop.h"
#include "game/screens/UITheme.h"
#include "game/screens/UIThemeParticle.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/PlatformServices.h"
#include "game/services/RecordingAnalytics.h"

namespace {

namespace prefs = engine::PlayerPrefs;
using namespace std::chrono_literals;

// A popup of another group, recording how the offer flags stood when it was entered.
class StandInPopup : public GameState {
public:
    int entries = 0;
    bool specialWithoutAnim = false;
    bool eventWithoutAnim = false;
    bool piggyBankWithoutAnim = false;

    void OnEnter(bool isAnim) override {
        ++entries;
        // The flags are copied at this moment because the home screen clears them as soon as the
        // popup has opened; a test that read them afterwards would find them all false.
        specialWithoutAnim = StateSpecialOffer::values.ShouldShowWithoutAnim;
        eventWithoutAnim = StateEventOffer::values.ShouldShowWithoutAnim;
        piggyBankWithoutAnim = StatePiggyBank::values.ShouldShowWithoutAnim;
        GameState::OnEnter(isAnim);
    }
};

void AddStandIns(ScreenSet& set) {
    for (std::string_view name : {ScreenNames::SHOP, ScreenNames::SETTING, ScreenNames::OPEN_CHEST,
                                  ScreenNames::BOOSTER_SELECT, ScreenNames::SPECIAL_OFFER, ScreenNames::EVENT_OFFER,
                                  ScreenNames::PIGGY_BANK}) {
        engine::RectTransform& canvas = SceneUi::ScreenCanvas(set.scene, name, ScreenBuilders::POPUP_SORTING);
        set.popups.push_back(&canvas.GetGameObject().AddComponent<StandInPopup>());
    }
}

// The remote event offer as it stands before the home screen's first frame (the harness starts
// on 2026-01-15 12:00:00 UTC).
constexpr char EVENT_TOMORROW[] = "1/16/2026 1:00:00 PM,winter";
// The offers are arrays with static storage and not plain literals, because a string literal can't
// be a template argument. That way WithEventOffer with an offer filled in is an ordinary function
// the rig can take as a builder.
constexpr char EVENT_UNREADABLE[] = "sometime soon,winter";
template <const char* Offer>
void WithEventOffer(ScreenSet&) {
    FirebaseRemoteConfigMgr::values.eventOffer = Offer;
}

// Asks for the active state in the whole hierarchy, so a button below a hidden parent counts as
// hidden, and so does a null reference.
bool Shown(const engine::Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}

bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

// The descendant at "a/b/c" below `from`, or null.
engine::Transform* FindPath(engine::Transform& from, const std::string& path) {
    // Goes down one name at a time and stops with null at the first name that isn't found. An
    // empty path gives `from` itself.
    engine::Transform* at = &from;
    std::istringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '/')) at = at->Find(part);
    return at;
}

// The level chest's next target becomes next x 5 (from 2 on), as claiming the chest leaves it.
void SetLevelChestNext(int next) {
    // The level is put on the last one before the old target, so that the chest is ready, and then
    // the chest is claimed. For next = 2 and a period of 5 that is level 5 x 1 - 1 = 4, shown as
    // 5/5. The stored level stays changed, so callers set the level they want afterwards.
    GameData::SetCurrentLevel(GameData::LEVEL_CHEST_PERIOD * (next - 1) - 1);
    GameData::OnClaimLevelChest();
}

class StateHomeTest : public ::testing::Test {
protected:
    StateHomeTest() : rig({&ScreenBuilders::AddHome, &AddStandIns}), home(rig.State<StateHome>("Home")) {}

    // These values are static and outlive the rig. Without the reset, a flag written in one test
    // would still stand in the next.
    ~StateHomeTest() override {
        StateBoosterSelection::ResetValues();
        StateOpenChest::ResetValues();
    }

    // Runs an entry of the home screen as the state machine does; `first` makes it the first
    // entry since start-up.
    void Enter(bool first) {
        // The screen takes an entry for the first one while its counter is 0. Building the rig has
        // already counted one entry, so the counter has to be put back to try a first entry again.
        home.count = first ? 0 : 1;
        home.OnEnter(false);
    }

    StandInPopup& StandIn(std::string_view name) { return rig.Popup<StandInPopup>(name); }

    // Long enough for one count-down step, not two.
    void StepCountdown() { rig.Step(4); }

    // Must stay declared before `home`, which refers to an object inside it: members are set up in
    // the order of their declaration.
    screenrig::ScreenRig rig;
    StateHome& home;
};

// ---- What an entry shows -----------------------------------------------------------------------

TEST_F(StateHomeTest, EntryShowsTheNextLevelAndTheCoinBalance) {
    GameData::SetCurrentLevel(11);
    GameData::IncreaseGem(1250);
    Enter(false);
    // Stored levels start at 0 and the label at 1, so a stored 11 reads as 12.
    EXPECT_EQ(home.TextLevel->GetText(), "LEVEL 12");
    EXPECT_EQ(home.CoinQuanlity->GetText(), "1250");
    EXPECT_EQ(rig.State(), "Home");
}

TEST_F(StateHomeTest, LevelChestProgressAndReadiness) {
    struct Case {
        int next;
        int level;
        const char* text;
        float fill;
        bool ready;
    };
    // The text shows level + 1 over the next target, while the bar fills only over the last five
    // levels: level 8 with target 10 gives "9/10" and (9 - 5) / 5 = 0.8, level 10 with target 15
    // gives "11/15" and (11 - 10) / 5 = 0.2. The chest is ready when the two numbers meet.
    const Case cases[] = {
        {1, 0, "1/5", 0.2f, false}, {1, 3, "4/5", 0.8f, false}, {1, 4, "5/5", 1.0f, true},
        {2, 8, "9/10", 0.8f, false}, {2, 9, "10/10", 1.0f, true}, {3, 10, "11/15", 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Has to come before the row's own level is stored, because claiming needs a level of its
        // own and overwrites the stored one.
        if (c.next > 1) SetLevelChestNext(c.next);
        GameData::SetCurrentLevel(c.level);
        Enter(false);
        EXPECT_EQ(home.TextLevelChestProgress->GetText(), c.text);
        EXPECT_NEAR(home.ImageProgressLevel->FillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(home.ButtonLevelChest->Interactable(), c.ready);
        EXPECT_EQ(Shown(home.LevelChestCompletePart.Get()), c.ready);
        EXPECT_EQ(Shown(home.LevelChestIncompletePart.Get()), !c.ready);
        EXPECT_EQ(home.SequenceLevelChest.IsActive(), c.ready);
    }
}

TEST_F(StateHomeTest, AReadyLevelChestPulsesAndANotReadyOneRests) {
    SetLevelChestNext(2);
    GameData::SetCurrentLevel(9);
    // One star short of the full 1000, so the star chest has to rest while the level chest beside
    // it pulses.
    GameData::IncreaseStarChestProgress(999);
    Enter(false);
    EXPECT_EQ(home.TextLevelChestProgress->GetText(), "10/10");
    rig.StepSeconds(0.25);
    EXPECT_GT(home.LevelChestImage->GetTransform().LocalScale().x, 1.01f);
    EXPECT_LE(home.LevelChestImage->GetTransform().LocalScale().x, StateHome::CHEST_PULSE_SCALE + 1e-4f);
    EXPECT_FLOAT_EQ(home.StarChestImage->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(home.TextStarChestProgress->GetText(), "999/1000");
    EXPECT_FALSE(home.ButtonStarChest->Interactable());
}

TEST_F(StateHomeTest, PiggyBankEntryShowsFromLevelFourAndWigglesWhenBreakable) {
    struct Case {
        int level;
        int content;
        bool shown;
        bool wiggles;
    };
    // The rows lie around both limits: the entry appears at level 4, and the bank can be broken
    // from 300 on. At level 3 even a bank with 600 stays hidden.
    const Case cases[] = {{3, 600, false, false}, {4, 0, true, false}, {4, 299, true, false}, {4, 300, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " content " + std::to_string(c.content));
        // IncreaseProgress adds to what is there, so the bank is emptied first to hold exactly the
        // row's content.
        PiggyBankController::Reset();
        PiggyBankController::IncreaseProgress(c.content);
        GameData::SetCurrentLevel(c.level);
        // Calls the update directly instead of entering the screen, because an entry with a
        // breakable bank would open the bank's popup on top.
        home.UpdatePiggyBankUI();
        EXPECT_EQ(Shown(home.ButtonPiggyBank.Get()), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(home.piggyBankSequence.IsActive(), c.wiggles);
        float largestTilt = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            rig.Step();
            const float z = home.PiggyBank->GetTransform().LocalEulerAngles().z;
            // A tilt to the other side may be read as an angle just below 360: both 5 and 355
            // count as 5 degrees here. The largest value over 30 frames is kept, since a single
            // frame could catch the picture upright.
            largestTilt = std::max(largestTilt, std::min(std::abs(z), std::abs(360.0f - z)));
        }
        EXPECT_EQ(largestTilt > 1.0f, c.wiggles) << largestTilt;
        EXPECT_LE(largestTilt, StateHome::PIGGY_WIGGLE_DEGREES + 0.01f);
    }
}

// ---- The automatic popup -----------------------------------------------------------------------

TEST_F(StateHomeTest, AutomaticPopupChoice) {
    // The conditions of one entry and what it should open. `specialToday` and `piggyToday` mean
    // that the popup has already opened by itself today; `withoutAnim` is the state of the flags
    // the popup should find when it is entered.
    struct Case {
        const char* name;
        int level;
        bool first;
        bool specialHidden;
        bool specialToday;
        int piggyContent;
        bool piggyToday;
        bool eventRunning;
        const char* opened;
        bool withoutAnim;
    };
    // On a first entry above level 0 a running event beats the special offer, and the bank comes
    // last; later entries consider only the bank. Level 0 leaves out the offers but not the bank.
    // The bank opens only with 300 or more in it and once a day, and it skips its animation just
    // where a first entry finds the special offer already seen today.
    const Case cases[] = {
        {"level 0 opens no offer", 0, true, false, false, 0, false, true, "", false},
        {"level 0 still opens a breakable bank", 0, true, false, false, 300, false, false, "StatePiggyBank", false},
        {"first entry opens the special offer", 5, true, false, false, 300, false, false, "StateSpecialOffer", true},
        {"a running event comes first", 5, true, false, false, 0, false, true, "StateEventOffer", true},
        {"offer seen today: the bank, unanimated", 5, true, false, true, 300, false, false, "StatePiggyBank", true},
        {"offer seen today, bank not breakable", 5, true, false, true, 299, false, false, "", false},
        {"bank already shown today", 5, true, false, true, 600, true, false, "", false},
        {"later entry: only the bank, animated", 5, false, false, false, 300, false, true, "StatePiggyBank", false},
        {"later entry, bank shown today", 5, false, false, false, 300, true, false, "", false},
        {"no special offer: the bank, animated", 5, true, true, false, 300, false, false, "StatePiggyBank", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not affect each other: a popup left open would spoil the count of open popups,
        // and a day mark left by an earlier row would keep this row's popup from opening.
        rig.Screens().ExitPopUpAll();
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
        prefs::DeleteKey(StateHome::AutoShowSpecialOffer);
        prefs::DeleteKey(StateHome::AutoShowPiggyBank);
        // Records the key as done now, which the home screen takes as shown today.
        if (c.specialToday) TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
        if (c.piggyToday) TimeFromEventHelper::OnEventExecute(StateHome::AutoShowPiggyBank);
        PiggyBankController::Reset();
        PiggyBankController::IncreaseProgress(c.piggyContent);
        FirebaseRemoteConfigMgr::values.eventOffer = c.eventRunning ? EVENT_TOMORROW : "";
        // Both bundles taken: no special offer exists.
        prefs::SetInt(StateShop::BEGINNER_KEY, c.specialHidden ? 1 : 0);
        // The special offer disappears only when the beginner bundle is taken and the adverts are
        // removed, so both are set or taken back together in each row.
        if (c.specialHidden) {
            GameData::OnRemoveAds();
        } else {
            GameData::DeleteRemoveAds();
        }
        GameData::SetCurrentLevel(c.level);
        Enter(c.first);
        EXPECT_EQ(Shown(home.ButtonSpecialOffer.Get()), !c.specialHidden);
        EXPECT_EQ(rig.Top(), c.opened);
        // An entry opens one popup at most; the bank must not pile up on an offer.
        EXPECT_EQ(rig.Screens()._showingPopups.size(), std::string(c.opened).empty() ? 0u : 1u);
        if (std::string(c.opened).empty()) continue;
        const StandInPopup& popup = StandIn(c.opened);
        // For either offer both offer flags are expected to be raised, whichever of the two opens;
        // the bank has a flag of its own.
        const bool flag = std::string(c.opened) == "StatePiggyBank" ? popup.piggyBankWithoutAnim
                                                                     : popup.specialWithoutAnim && popup.eventWithoutAnim;
        EXPECT_EQ(flag, c.withoutAnim);
        // The flags are static, so one left raised would still stand when the player opens the
        // popup later by a button.
        EXPECT_FALSE(StateSpecialOffer::values.ShouldShowWithoutAnim || StateEventOffer::values.ShouldShowWithoutAnim ||
                     StatePiggyBank::values.ShouldShowWithoutAnim)
            << "the flags are cleared right after the opening";
    }
}

TEST_F(StateHomeTest, EveryEntryCountsAndOnlyTheFirstOpensTheSpecialOffer) {
    EXPECT_EQ(home.count, 1) << "the entry at start-up";
    // At level 5 with no day mark a first entry would open the special offer, so the empty top
    // after coming back shows that the second entry wasn't treated as a first one.
    GameData::SetCurrentLevel(5);
    rig.Screens().LoadState("Game");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    rig.Screens().LoadState("Home");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(home.count, 2);
    EXPECT_EQ(rig.Top(), "") << "not the first entry";
}

// ---- Play -----------------------------------------------------------------------------------

TEST_F(StateHomeTest, PlayWithoutASavedLevelOpensTheBoosterSelection) {
    // Starts with the opposite of the expected value, so the check below proves that the play
    // button clears the flag and doesn't merely leave it alone.
    StateBoosterSelection::values.OpenWhenRestart = true;
    engine::Transform* playRect = FindPath(home.GetTransform(), "Panel/SafeArea/ButtonPlay");
    ASSERT_NE(playRect, nullptr);
    engine::Button* play = playRect->GetGameObject().GetComponent<engine::Button>();
    ASSERT_NE(play, nullptr);
    rig.Tap(*play);
    EXPECT_EQ(rig.Top(), "StateBoosterSelect");
    EXPECT_TRUE(StateBoosterSelection::values.IsFromHome);
    EXPECT_FALSE(StateBoosterSelection::values.OpenWhenRestart);
    // The second tap has to fall into the opening of the popup; if the screens were no longer busy
    // it would test something else.
    ASSERT_TRUE(rig.Screens().IsBusy());
    // The popup takes the flag on entry; a second tap while it still opens changes nothing.
    StateBoosterSelection::values.IsFromHome = false;
    rig.Tap(*play);
    EXPECT_FALSE(StateBoosterSelection::values.IsFromHome);
    EXPECT_EQ(StandIn(ScreenNames::BOOSTER_SELECT).entries, 1);
}

TEST_F(StateHomeTest, PlayWithASavedLevelSwitchesToTheGameAndRestoresItHalfASecondLater) {
    rig.play.PlaceTriples(2);
    rig.play.Ready(3);
    rig.play.level->CheckAndSaveGame();
    ASSERT_TRUE(GameData::HasSaveGame());
    // The save needs a started level, but afterwards the flag is lowered, so that a raised flag
    // can only come from the restored game.
    rig.play.level->isStarted = false;
    home.OnPlayClicked();
    EXPECT_EQ(rig.Top(), "") << "no booster selection for a saved level";
    // At 0.4 s the state has already switched but the level isn't restored; the further 0.2 s pass
    // the half-second mark. The restoring thus happens with the Game state in place.
    rig.StepSeconds(0.4);
    EXPECT_EQ(rig.State(), "Game");
    EXPECT_FALSE(rig.play.level->isStarted);
    rig.StepSeconds(0.2);
    EXPECT_TRUE(rig.play.level->isStarted);
}

// ---- Chests ---------------------------------------------------------------------------------

TEST_F(StateHomeTest, TappingTheReadyStarChestOpensItAndEmptiesTheProgress) {
    GameData::IncreaseStarChestProgress(GameData::STAR_CHEST_MAX);
    Enter(false);
    // Preset to the wrong chest, so the tap itself has to choose the right one. The level chest
    // test below does the same the other way round.
    StateOpenChest::values.IsStarChest = false;
    rig.Tap(*home.ButtonStarChest);
    EXPECT_EQ(rig.Top(), "OpenChest");
    EXPECT_TRUE(StateOpenChest::values.IsStarChest);
    // The progress is gone as soon as the chest opens, and the button is locked with it, so a
    // second tap can't open the chest again for the same stars.
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_EQ(home.TextStarChestProgress->GetText(), "0/1000");
    EXPECT_FALSE(home.ButtonStarChest->Interactable());
    EXPECT_FALSE(home.SequenceStarChest.IsActive());
}

TEST_F(StateHomeTest, TappingTheReadyLevelChestClaimsIt) {
    SetLevelChestNext(2);
    GameData::SetCurrentLevel(9);
    Enter(false);
    StateOpenChest::values.IsStarChest = true;
    rig.Tap(*home.ButtonLevelChest);
    EXPECT_EQ(rig.Top(), "OpenChest");
    EXPECT_FALSE(StateOpenChest::values.IsStarChest);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 3);
    // Claiming moves the target from 10 to 15 while the level stays at 9, so the chest that read
    // 10/10 now reads 10/15 and is locked again.
    EXPECT_EQ(home.TextLevelChestProgress->GetText(), "10/15");
    EXPECT_FALSE(home.ButtonLevelChest->Interactable());
}

TEST_F(StateHomeTest, AChestThatIsNotReadyIgnoresTaps) {
    // With 400 of 1000 stars the button is locked. Neither the progress nor the next level target
    // may move, since a tap that got through would empty the one or raise the other.
    GameData::IncreaseStarChestProgress(400);
    Enter(false);
    rig.Tap(*home.ButtonStarChest);
    rig.Tap(*home.ButtonLevelChest);
    EXPECT_EQ(rig.Top(), "");
    EXPECT_EQ(GameData::GetStarChestProgress(), 400);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
}

// ---- Count-downs ----------------------------------------------------------------------------

TEST(StateHomeFormatTest, CountDownTexts) {
    // The special offer counts whole hours and never turns them into days, so the hours may have
    // three digits. The event offer splits days off: 24 h + 2 h + 3 min + 4 s becomes 01:02:03:04.
    // In both, a time already past reads as zeros and not as a negative number.
    EXPECT_EQ(StateHome::FormatSpecialTimeLeft(30h + 5min + 9s), "30:05:09");
    EXPECT_EQ(StateHome::FormatSpecialTimeLeft(47h + 59min + 59s), "47:59:59");
    EXPECT_EQ(StateHome::FormatSpecialTimeLeft(59s), "00:00:59");
    EXPECT_EQ(StateHome::FormatSpecialTimeLeft(120h), "120:00:00");
    EXPECT_EQ(StateHome::FormatSpecialTimeLeft(-5s), "00:00:00");
    EXPECT_EQ(StateHome::FormatEventTimeLeft(24h + 2h + 3min + 4s), "01:02:03:04");
    EXPECT_EQ(StateHome::FormatEventTimeLeft(30 * 24h + 23h + 59min + 59s), "30:23:59:59");
    EXPECT_EQ(StateHome::FormatEventTimeLeft(59s), "00:00:00:59");
    EXPECT_EQ(StateHome::FormatEventTimeLeft(-1s), "00:00:00:00");
}

TEST_F(StateHomeTest, SpecialOfferCountDownShowsHoursPastADay) {
    // 48 h minus 17:54:50.5 leave 30:05:09.5; the next step comes within half a second.
    const auto start = TimeFromEventHelper::Now() - (17h + 54min + 50s + 500ms);
    prefs::SetString(SpecialOfferController::keyEvent, TimeFromEventHelper::Encode(start));
    StepCountdown();
    // The half second in the start time is slack: 30:05:09.5 can lose almost 0.5 s before the
    // count-down runs and is still cut down to :09.
    EXPECT_EQ(home.TimeLeft->GetText(), "30:05:09");
    EXPECT_TRUE(Shown(home.ButtonSpecialOffer.Get()));
}

TEST_F(StateHomeTest, CountDownsRestWhileNeitherTheHomeNorTheShopIsShown) {
    StepCountdown();
    const std::string before = home.TimeLeft->GetText();
    rig.Screens().LoadState("Game");
    // A running count-down would have rewritten the text several times in three seconds, so an
    // unchanged text shows that it rests.
    rig.StepSeconds(3.0);
    EXPECT_EQ(home.TimeLeft->GetText(), before);
}

TEST_F(StateHomeTest, AnEndedPeriodStartsANewOneWhileASpecialOfferExists) {
    // A period lasts 48 h, so a start 49 h ago ended an hour ago.
    prefs::SetString(SpecialOfferController::keyEvent, TimeFromEventHelper::Encode(TimeFromEventHelper::Now() - 49h));
    const int periods = SpecialOfferController::RefreshTime();
    StepCountdown();
    // One more period and not several: the count-down step starts a new period once, and later
    // steps find it running.
    EXPECT_EQ(SpecialOfferController::RefreshTime(), periods + 1);
    EXPECT_TRUE(Shown(home.ButtonSpecialOffer.Get()));
    rig.StepSeconds(0.5);
    // The new period has only just begun, so a little less than 48 h are left. Only the hours are
    // compared, because the rest depends on the frames run.
    EXPECT_EQ(home.TimeLeft->GetText().substr(0, 3), "47:");
}

TEST_F(StateHomeTest, WithBothBundlesTakenTheSpecialOfferHidesAndThePassTakesItsPlace) {
    const engine::RectTransform& pass = *home._rtMatchPassbutton;
    const engine::RectTransform& special = engine::RectTransform::Of(home.ButtonSpecialOffer->GetGameObject());
    ASSERT_TRUE(Shown(home.ButtonSpecialOffer.Get()));
    EXPECT_FLOAT_EQ(pass.AnchoredPosition().y, StateHome::MATCH_PASS_Y_BELOW_SPECIAL);
    const float passX = pass.AnchoredPosition().x;
    prefs::SetInt(StateShop::BEGINNER_KEY, 1);
    GameData::OnRemoveAds();
    home.UpdateSpecialOfferAvailability();
    EXPECT_FALSE(Shown(home.ButtonSpecialOffer.Get()));
    // With the special offer gone the pass button moves up to its height. Only y changes; x stays
    // as laid out.
    EXPECT_FLOAT_EQ(pass.AnchoredPosition().y, special.AnchoredPosition().y);
    EXPECT_FLOAT_EQ(pass.AnchoredPosition().x, passX);
}

TEST_F(StateHomeTest, PrizeBoxIsBlueForTheNoAdsBundleAndRedForTheBeginnerBundle) {
    // The number of periods begun chooses the bundle on offer, and the box colour goes with it:
    // blue in period 1, red in period 2.
    prefs::SetInt(SpecialOfferController::refreshTime, 1);
    home.UpdatePrizeBoxSprite();
    EXPECT_EQ(home.PrizeBox->GetSprite(), home.BluePrizeBox);
    prefs::SetInt(SpecialOfferController::refreshTime, 2);
    home.UpdatePrizeBoxSprite();
    EXPECT_EQ(home.PrizeBox->GetSprite(), home.RedPrizeBox);
}

TEST_F(StateHomeTest, WithoutAnEventTheEventOfferStaysHidden) {
    // The fixture builds the home screen without WithEventOffer, so the screen has no event to
    // count down to.
    EXPECT_FALSE(Shown(home.ButtonEventOffer.Get()));
}

TEST(StateHomeEventTest, AnUnreadableEndDateHidesTheEventOffer) {
    // The event tests build a rig of their own, because the offer must stand before the home
    // screen's first frame and the fixture would already have run it. WithEventOffer therefore
    // comes before AddHome in the list.
    screenrig::ScreenRig rig({&WithEventOffer<EVENT_UNREADABLE>, &ScreenBuilders::AddHome});
    auto& home = rig.State<StateHome>("Home");
    rig.StepSeconds(1.0);
    EXPECT_FALSE(Shown(home.ButtonEventOffer.Get()));
}

TEST(StateHomeEventTest, EventCountDownRunsInLocalTimeAndHidesTheOfferAtTheEnd) {
    screenrig::ScreenRig rig({&WithEventOffer<EVENT_TOMORROW>, &ScreenBuilders::AddHome});
    auto& home = rig.State<StateHome>("Home");
    rig.Step(4);
    ASSERT_TRUE(Shown(home.ButtonEventOffer.Get()));
    // From noon on the 15th to 1 PM on the 16th it is 25 h, shown as one day and one hour.
    EXPECT_EQ(home.TimeLeftEventOffer->GetText(), "01:01:00:00");
    // The two lists belong together: in each of them only the graphic of the current offer may be
    // visible.
    const int index = StateEventOffer::EventOfferIndex();
    for (std::size_t i = 0; i < home.HalloweenGraphics.size(); ++i) {
        EXPECT_EQ(Shown(home.HalloweenGraphics[i].Get()), static_cast<int>(i) == index);
        EXPECT_EQ(Shown(home.HalloweenGraphics01[i].Get()), static_cast<int>(i) == index);
    }
    // Two hours east of Greenwich the same end comes two hours sooner.
    rig.play.Harness().Clock().SetLocalOffset(2h);
    rig.StepSeconds(0.5);
    // Local time is now 2 PM, so 23 h are left until 1 PM the next day.
    EXPECT_EQ(home.TimeLeftEventOffer->GetText(), "00:23:00:00");
    // Exactly the 23 h left, which brings the clock to the end of the offer.
    rig.play.Harness().AdvanceWallClock(23h);
    rig.StepSeconds(0.5);
    EXPECT_FALSE(Shown(home.ButtonEventOffer.Get()));
}

TEST(StateHomeEventTest, AllPacksTakenHidesTheEventOffer) {
    screenrig::ScreenRig rig({&WithEventOffer<EVENT_TOMORROW>, &ScreenBuilders::AddHome});
    auto& home = rig.State<StateHome>("Home");
    ASSERT_TRUE(Shown(home.ButtonEventOffer.Get()));
    // Recording pack 3 alone is enough for the offer to count as fully taken; the other packs
    // needn't be bought one by one.
    StateEventOffer::OnBoughtPack(3);
    home.UpdateEventOfferAvailable();
    EXPECT_FALSE(Shown(home.ButtonEventOffer.Get()));
}

// ---- Coins ----------------------------------------------------------------------------------

TEST_F(StateHomeTest, CoinPayoutAddsAtOnceAndCountsTheTextUpAfterTheCoinsLand) {
    struct Case {
        int volume;
        std::size_t coins;
    };
    // The number of flying coins doesn't grow with the payout without end: 50 are shown by 10
    // coins, but 3 by no more than 3.
    for (const Case c : {Case{50, 10}, Case{3, 3}}) {
        SCOPED_TRACE(c.volume);
        const int before = GameData::GetGem();
        // Writes the present balance into the label first, so that the label has a known starting
        // value for the check made during the flight.
        home.UpdateCoinQuanlity();
        home.DoAnimIncreaseGem(c.volume);
        // The balance rises before any coin has moved, so nothing is lost if the animation doesn't
        // finish; only the text lags behind.
        EXPECT_EQ(GameData::GetGem(), before + c.volume);
        rig.StepSeconds(0.2);
        std::size_t flying = 0;
        // Each active child adds 1. Inactive ones are left out, so a coin that is switched off but
        // still in the layer doesn't count as flying.
        for (const engine::Transform* child : home.CoinLayer->Children()) flying += child->GetGameObject().ActiveSelf();
        EXPECT_EQ(flying, c.coins);
        EXPECT_EQ(home.CoinQuanlity->GetText(), std::to_string(before)) << "coins still in the air";
        rig.StepSeconds(1.2);
        EXPECT_EQ(home.CoinQuanlity->GetText(), std::to_string(before + c.volume));
    }
}

TEST_F(StateHomeTest, ClosingAPopupShowsTheBalanceAndTheTopRightButtonsAgain) {
    rig.Open(ScreenNames::SETTING);
    EXPECT_FALSE(Shown(home.TRButton.Get()));
    // Changed while the popup covers the screen, so the new balance can reach the label only
    // through the closing. The checks follow without a frame in between: closing refreshes both
    // things at once.
    GameData::IncreaseGem(70);
    rig.Screens().ExitPopUp();
    EXPECT_TRUE(Shown(home.TRButton.Get()));
    EXPECT_EQ(home.CoinQuanlity->GetText(), "70");
}

TEST_F(StateHomeTest, TheTopRightButtonsComeBackWhenTheHomeScreenIsEnteredAgain) {
    rig.Open(ScreenNames::SETTING);
    ASSERT_FALSE(Shown(home.TRButton.Get()));
    // Leaving a level closes every popup at once, which leaves the home screen's group alone.
    rig.Screens().LoadState("Game");
    rig.Screens().ExitPopUpAll();
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    // Makes sure that neither the state switch nor ExitPopUpAll has brought the buttons back, so
    // that it is the new entry below that does.
    ASSERT_FALSE(Shown(home.TRButton.Get()));
    rig.Screens().LoadState("Home");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_TRUE(Shown(home.TRButton.Get()));
}

// ---- Buttons --------------------------------------------------------------------------------

TEST_F(StateHomeTest, EntryButtonsOpenTheirPopups) {
    struct Case {
        const char* entry;
        std::string_view popup;
    };
    // The lowest level with a piggy bank button, which the last row needs. The bank is empty, so
    // the entry opens no popup by itself.
    GameData::SetCurrentLevel(4);
    Enter(false);
    const Case cases[] = {{"Panel/SafeArea/Coins", ScreenNames::SHOP},
                          {"Panel/SafeArea/TRButton/ButtonSetting", ScreenNames::SETTING},
                          {"Panel/SafeArea/LeftColumn/ButtonSpecialOffer", ScreenNames::SPECIAL_OFFER},
                          {"Panel/SafeArea/RightColumn/ButtonPiggyBank", ScreenNames::PIGGY_BANK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (!rig.Top().empty()) rig.Screens().ExitPopUp();
        // Taps are ignored while a popup is still opening or closing, so the screens must settle
        // before the next button is tried.
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
        const engine::Transform* entry = FindPath(home.GetTransform(), c.entry);
        ASSERT_NE(entry, nullptr);
        rig.Tap(engine::RectTransform::Of(entry->GetGameObject()));
        EXPECT_EQ(rig.Top(), c.popup);
    }
}

TEST_F(StateHomeTest, LeaderboardLeavesTheAppWithoutTheReturnAdvert) {
    int shown = 0;
    PlatformServices::values.ShowLeaderboardsUI = [&shown] { ++shown; };
    // Raised beforehand, so a lowered flag afterwards can only be the work of the click.
    VUzizuzezo::Ads::SessionFlag::values.Enable = true;
    home.OnLeaderboardClicked();
    EXPECT_FALSE(VUzizuzezo::Ads::SessionFlag::values.Enable);
    EXPECT_EQ(shown, 1);
}

TEST_F(StateHomeTest, NoAdsButtonReportsTheTapAndGrantsTheEntitlement) {
    // Has to exist before the tap, or the event would pass unrecorded.
    brimvale_test::AnalyticsRig analytics;
    rig.Tap(*home.ButtonRemoveAd->GetComponent<engine::Button>());
    // Stops the test on an empty list, since front() on an empty container is undefined.
    ASSERT_FALSE(analytics.events.empty());
    const brimvale_test::RecordedEvent& event = analytics.events.front();
    EXPECT_EQ(event.name, "clickButton");
    ASSERT_TRUE(event.parameters.has_value());
    EXPECT_EQ(brimvale_test::ValueOf(*event.parameters, "name"), VUzizuzezo::AnalyticsValue(std::string("removeAdHome")));
    EXPECT_TRUE(GameData::IsRemoveAds());
    EXPECT_FALSE(Shown(home.ButtonRemoveAd.Get()));
    Enter(false);
    EXPECT_FALSE(Shown(home.ButtonRemoveAd.Get())) << "nothing left to sell on a later entry";
}

// ---- Leaving, decoration, back key -------------------------------------------------------------

TEST_F(StateHomeTest, LeavingFadesTheScreenAndStopsTheChestPulse) {
    GameData::IncreaseStarChestProgress(GameData::STAR_CHEST_MAX);
    Enter(false);
    ASSERT_TRUE(home.SequenceStarChest.IsActive());
    rig.Screens().LoadState("Game");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    // Stopping the pulse isn't enough: the image must also be back at scale 1, or the chest would
    // keep the size it had in mid-pulse.
    EXPECT_FALSE(home.SequenceStarChest.IsActive());
    EXPECT_FLOAT_EQ(home.StarChestImage->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(home._canvasGroup->Alpha(), 0.0f);
    // The setting picture is faded through its own colour, so its alpha is checked besides that of
    // the canvas group.
    EXPECT_FLOAT_EQ(home.ImageSetting->GetColor().a, 0.0f);
    rig.Screens().LoadState("Home");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_FLOAT_EQ(home._canvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(home.ImageSetting->GetColor().a, 1.0f);
    // The chest was never opened and is still full, so the new entry has to start the pulse again.
    EXPECT_TRUE(home.SequenceStarChest.IsActive());
}

TEST_F(StateHomeTest, DecorationSwitchShowsTheSeasonalThings) {
    // The argument also asks for inactive objects, because the decoration may be switched off at
    // this moment. The lists are taken once and serve both rounds of the loop.
    const auto particles = engine::FindObjectsOfType<UIThemeParticle>(true);
    const auto lights = engine::FindObjectsOfType<LightAnimation>(true);
    const auto themes = engine::FindObjectsOfType<UITheme>(true);
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(particles.empty());
    ASSERT_FALSE(lights.empty());
    ASSERT_FALSE(themes.empty());
    // First on, then off, so the second round shows that an entry also takes the decoration away
    // again.
    for (bool decor : {true, false}) {
        SCOPED_TRACE(decor);
        FirebaseRemoteConfigMgr::values.EnableDecor = decor;
        Enter(false);
        for (const UIThemeParticle* particle : particles) EXPECT_EQ(particle->GetGameObject().ActiveSelf(), decor);
        for (const LightAnimation* light : lights) EXPECT_EQ(light->GetGameObject().ActiveSelf(), decor);
        for (const UITheme* theme : themes) {
            // A theme may lack a sprite for one of the two looks. Its image is then disabled, and
            // there is no sprite to compare.
            const auto& expected = decor ? theme->_spriteTheme1 : theme->_spriteThemeDefault;
            EXPECT_EQ(theme->_image->Enabled(), expected != nullptr);
            if (expected) {
                EXPECT_EQ(theme->_image->GetSprite(), expected);
            }
        }
    }
}

TEST_F(StateHomeTest, BackKeySendsTheAppAwayOnlyFromAQuietHomeScreen) {
    int sent = 0;
    PlatformServices::values.MoveTaskToBack = [&sent] { ++sent; };
    rig.Back();
    EXPECT_EQ(sent, 1) << "quiet home screen";

    // Each of the next blocks puts one obstacle in the way and the first two remove it again, so a
    // count that stays at 1 is due to that obstacle alone.
    rig.Open(ScreenNames::SETTING);
    rig.Back();
    EXPECT_EQ(sent, 1) << "the open popup takes the key";
    rig.Screens().ExitPopUp();
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);

    // Only the canvas is enabled, without opening the popup through the manager. No popup is
    // listed as open, so the visible shop by itself has to hold the key back.
    StandIn(ScreenNames::SHOP).ScreenCanvas()->SetEnabled(true);
    rig.Back();
    EXPECT_EQ(sent, 1) << "the shop is still shown";
    StandIn(ScreenNames::SHOP).ScreenCanvas()->SetEnabled(false);

    rig.Screens().LoadState("Game");
    // The switch has been ordered but isn't done, and the state is still Home. What stops the key
    // is the running switch, not a different state.
    ASSERT_EQ(rig.State(), "Home");
    rig.Back();
    EXPECT_EQ(sent, 1) << "a state switch runs";
}

}  // namespace
