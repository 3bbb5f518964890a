// The owners of the game's settable values: every value of every owner goes back to its default
// with one reset, a game scene start resets only what belongs to the scene, and a scene built
// after a test that changed values starts from the scene's defaults while keeping what was
// installed before it.
#include "game/scenes/SettableValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/ads/SessionFlag.h"
#include "game/audio/BackgroundMusicManager.h"
#include "game/audio/MusicHooks.h"
#include "game/data/SaveGameManager.h"
#include "game/gameplay/PlayState.h"
#include "game/levels/ICustomLevel.h"
#include "game/matchpass/support/SoundList.h"
#include "game/meta/StateEventOffer.h"
#include "game/meta/StatePiggyBank.h"
#include "game/meta/StateSpecialOffer.h"
#include "game/scenes/GameScene.h"
#include "game/screens/CustomButton.h"
#include "game/screens/FakeAdNetwork.h"
#include "game/screens/StateAdbreak.h"
#include "game/screens/StateBoosterSelection.h"
#include "game/screens/StateClear.h"
#include "game/screens/StateNotEnoughLevel.h"
#include "game/screens/StateOpenChest.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/services/PlatformServices.h"

namespace {

using DavoViziz::SupportLib::CustomButton;
using DavoViziz::SupportLib::SoundList;
using VUzizuzezo::Ads::AdsLimiter;
using VUzizuzezo::Ads::AdsManager;
using VUzizuzezo::Ads::RemoveAdChecker;
using VUzizuzezo::Ads::SessionFlag;

// Checks the game's shared static values by counting how many of them hold their defaults.
// ChangeEverything moves the listed values off their defaults, a reset runs, and the rows from
// Owners then report how many are back: none or all, depending on the owner and the reset. The
// last test builds a real game scene instead and looks at the values right after the build. The
// parts have to agree, so a value added to an owner needs a line in ChangeEverything, a check in
// its row and a higher field count. The fixture resets everything after each test, because the
// values outlive it.
class NoRules final : public ICustomLevel {
public:
    const ICustomLevel& GetCustomLevel(int) const override { return *this; }
    int GetObjectCountByLevel(int) const override { return -1; }
    int GetTimeByLevel(int) const override { return -1; }
};

// How many of the arguments hold.
template <typename... Checks>
int Count(Checks... checks) {
    // Each check is cast to int before the sum, so true adds 1 and false adds 0: Count(true,
    // false, true) is 2. The fold has no start value, so a call without arguments does not
    // compile.
    return (static_cast<int>(checks) + ...);
}

// Every settable value of every owner away from its default.
void ChangeEverything() {
    // The numbers and strings in this function only have to differ from the defaults, which the
    // first test confirms before it resets anything. If a default changes to a value used here,
    // pick another one.
    FirebaseRemoteConfigMgr::Values& remote = FirebaseRemoteConfigMgr::values;
    remote.enableCollection = false;
    remote.coinToContinue = 7;
    remote.continueWithTwoOption = false;
    remote.eventOffer = "12/31/2030,x";
    remote.minTimeMatchObject = 0.5f;
    remote.repeatObject = "1,3";
    remote.enableRepeatObject = true;
    remote.loopObjectInLevel = 3;
    remote.customLevel = "{}";
    remote.optionLimitVideoContinue = 2;
    remote.MatchPassData = "{}";
    remote.EnableDecor = true;
    remote.isFinish = true;
    // The check compares the shared pointers and not the rules behind them, so a newly made object
    // is enough to count as changed.
    remote.CustomLevelData = std::make_shared<NoRules>();
    remote.CustomLevelDataLoaded = true;

    AdsLimiter::Values& rules = AdsLimiter::values;
    rules.AdBreakTime = 120.0f;
    rules.AdInterTime = 45.0f;
    rules.LevelStartShowInter = 0;
    rules.GetCurrentLevel = [] { return 4; };
    rules.TimerForNextAdBreak = 12.0f;
    rules.TimerForNextInterTime = 13.0f;
    rules.IsAdBreakTimerRunning = true;

    AdsManager::Values& ads = AdsManager::values;
    ads.EventPauseGameOnBackground = [] {};
    ads.EventResumeGame = [] {};
    ads.OnShowBanner = [] {};
    ads.OnHideBanner = [] {};
    ads.OnBannerLoaded = [] {};
    ads.showBanner = false;
    ads.LastLocationShowAds = "PauseHome";
    // This factory returns a null adapter, which is enough for a check that only asks whether the
    // hook is set. The scene test needs a network to start, so it installs its own factory after
    // calling this function.
    ads.AdapterFactory = [](engine::GameObject&) { return std::unique_ptr<VUzizuzezo::Ads::IAdsAdapter>(); };

    RemoveAdChecker::values.OnRemoveAd = [] {};
    RemoveAdChecker::values.IsRemovedAd = [] { return true; };
    SessionFlag::values.Enable = false;

    PlatformServices::Values& platform = PlatformServices::values;
    platform.ShowLeaderboardsUI = [] {};
    platform.MoveTaskToBack = [] {};
    platform.RequestAnalyticsInstanceId = [](const PlatformServices::InstanceIdAnswer&) {};
    platform._pseudoId = "a1b2";
    platform.PostTotalLevel = [](int) {};
    platform.IsNetworkReachable = [] { return false; };
    // One entry is enough, because the check only asks whether the list is empty.
    platform.LimitedEventList = {{"ad_views_inters_5", true}};

    MusicHooks::values.EnableDecor = [] { return true; };

    CustomButton::values.OnPlaySoundButton = [] {};
    CustomButton::values.OnPlaySoundButtonDisable = [] {};
    CustomButton::values.OnVibrate = [] {};
    SoundList::values.IsMute = [] { return false; };

    PlayState::Values& play = PlayState::values;
    play.numPlayingEffect = 2;
    play.lastRandomPos = {1.0f, 2.0f, 3.0f};
    play.lastRandomPos2 = {4.0f, 5.0f, 6.0f};
    play.IsPositive = true;
    play.IsPositive2 = true;
    play.originalPosition = {2.8f, 5.0f, 3.1f};

    // This hook takes listeners through Add, so it is changed by adding one, and its check asks
    // Empty() instead of testing the hook itself.
    BackgroundMusicManager::values.OnChangeMusicStatus.Add([] {});
    StateAdbreak::values.callback = [] {};
    StateBoosterSelection::values.IsFromHome = true;
    StateBoosterSelection::values.OpenWhenRestart = true;
    StateBoosterSelection::values.LastScreen = "Fail";
    // False here but true for the similar flags below, since each has to be the opposite of its
    // default.
    StateClear::values.ShouldShowNewPackPart = false;
    StateEventOffer::values.ShouldShowWithoutAnim = true;
    StateNotEnoughLevel::values.ShouldShowWithoutAnim = true;
    StateOpenChest::values.IsStarChest = true;
    StatePiggyBank::values.ShouldShowWithoutAnim = true;
    StateSpecialOffer::values.ShouldShowWithoutAnim = true;
}

// For an owner of one value: 1 when it holds its default.
template <typename T>
int AtDefault() {
    // Compares the whole Values struct, so the result is 0 or 1 however many fields it has. An
    // owner with two fields could never reach a count of 2 this way and needs separate checks, as
    // StateBoosterSelection has.
    return Count(T::values == typename T::Values{});
}

struct Owner {
    const char* name;
    // The result of atDefault that means a full reset. It is written by hand and has to equal the
    // number of arguments the row gives to Count, such as 6 for the six comparisons of PlayState.
    int fields;
    // How many of its values hold their defaults (hooks by being empty).
    std::function<int()> atDefault;
    // True when ResetForGameScene must leave all of the owner's values alone, false when it must
    // reset all of them. An owner with some values of each sort does not fit this flag and would
    // fail the scene start test.
    bool keptAtSceneStart;
};

// The checks capture nothing and read the static values when called, so the same row can give 0
// before a reset and the full count after it. A new owner needs a row here to be covered by the
// loops in the tests.
std::vector<Owner> Owners() {
    return {
        {"FirebaseRemoteConfigMgr", 15,
         [] {
             const FirebaseRemoteConfigMgr::Values& v = FirebaseRemoteConfigMgr::values;
             // A freshly made Values supplies the expected defaults, so they are not written out a
             // second time here.
             const FirebaseRemoteConfigMgr::Values d;
             return Count(v.enableCollection == d.enableCollection, v.coinToContinue == d.coinToContinue,
                          v.continueWithTwoOption == d.continueWithTwoOption, v.eventOffer == d.eventOffer,
                          v.minTimeMatchObject == d.minTimeMatchObject, v.repeatObject == d.repeatObject,
                          v.enableRepeatObject == d.enableRepeatObject, v.loopObjectInLevel == d.loopObjectInLevel,
                          v.customLevel == d.customLevel, v.optionLimitVideoContinue == d.optionLimitVideoContinue,
                          v.MatchPassData == d.MatchPassData, v.EnableDecor == d.EnableDecor, v.isFinish == d.isFinish,
                          v.CustomLevelData == d.CustomLevelData, v.CustomLevelDataLoaded == d.CustomLevelDataLoaded);
         },
         true},
        {"AdsLimiter", 7,
         [] {
             const AdsLimiter::Values& v = AdsLimiter::values;
             const AdsLimiter::Values d;
             return Count(v.AdBreakTime == d.AdBreakTime, v.AdInterTime == d.AdInterTime,
                          v.LevelStartShowInter == d.LevelStartShowInter, !v.GetCurrentLevel,
                          v.TimerForNextAdBreak == d.TimerForNextAdBreak,
                          v.TimerForNextInterTime == d.TimerForNextInterTime,
                          v.IsAdBreakTimerRunning == d.IsAdBreakTimerRunning);
         },
         true},
        {"AdsManager", 8,
         [] {
             const AdsManager::Values& v = AdsManager::values;
             const AdsManager::Values d;
             return Count(!v.EventPauseGameOnBackground, !v.EventResumeGame, !v.OnShowBanner, !v.OnHideBanner,
                          !v.OnBannerLoaded, v.showBanner == d.showBanner,
                          v.LastLocationShowAds == d.LastLocationShowAds, !v.AdapterFactory);
         },
         true},
        {"RemoveAdChecker", 2,
         [] { return Count(!RemoveAdChecker::values.OnRemoveAd, !RemoveAdChecker::values.IsRemovedAd); }, true},
        {"SessionFlag", 1, [] { return Count(SessionFlag::values == SessionFlag::Values{}); }, true},
        {"PlatformServices", 7,
         [] {
             // No fresh Values is made for comparison: the hooks, the id and the event list all
             // count as default when they are empty.
             const PlatformServices::Values& v = PlatformServices::values;
             return Count(!v.ShowLeaderboardsUI, !v.MoveTaskToBack, !v.RequestAnalyticsInstanceId, v._pseudoId.empty(),
                          !v.PostTotalLevel, !v.IsNetworkReachable, v.LimitedEventList.empty());
         },
         true},
        {"MusicHooks", 1, [] { return Count(!MusicHooks::values.EnableDecor); }, true},
        {"CustomButton", 3,
         [] {
             const CustomButton::Values& v = CustomButton::values;
             return Count(!v.OnPlaySoundButton, !v.OnPlaySoundButtonDisable, !v.OnVibrate);
         },
         false},
        {"SoundList", 1, [] { return Count(!SoundList::values.IsMute); }, false},
        {"PlayState", 6,
         [] {
             const PlayState::Values& v = PlayState::values;
             const PlayState::Values d;
             return Count(v.numPlayingEffect == d.numPlayingEffect, v.lastRandomPos == d.lastRandomPos,
                          v.lastRandomPos2 == d.lastRandomPos2, v.IsPositive == d.IsPositive,
                          v.IsPositive2 == d.IsPositive2, v.originalPosition == d.originalPosition);
         },
         false},
        {"BackgroundMusicManager", 1,
         [] { return Count(BackgroundMusicManager::values.OnChangeMusicStatus.Empty()); }, false},
        {"StateAdbreak", 1, [] { return Count(!StateAdbreak::values.callback); }, false},
        {"StateBoosterSelection", 3,
         [] {
             const StateBoosterSelection::Values& v = StateBoosterSelection::values;
             const StateBoosterSelection::Values d;
             return Count(v.IsFromHome == d.IsFromHome, v.OpenWhenRestart == d.OpenWhenRestart,
                          v.LastScreen == d.LastScreen);
         },
         false},
        {"StateClear", 1, AtDefault<StateClear>, false},
        {"StateEventOffer", 1, AtDefault<StateEventOffer>, false},
        {"StateNotEnoughLevel", 1, AtDefault<StateNotEnoughLevel>, false},
        {"StateOpenChest", 1, AtDefault<StateOpenChest>, false},
        {"StatePiggyBank", 1, AtDefault<StatePiggyBank>, false},
        {"StateSpecialOffer", 1, AtDefault<StateSpecialOffer>, false},
    };
}

class SettableValuesTest : public ::testing::Test {
protected:
    // Runs after a failed check too, so the next test in the process starts from the defaults. It
    // also drops the ad factory of the last test, which refers to a counter that is gone once that
    // test's body ends.
    ~SettableValuesTest() override { SettableValues::ResetAll(); }
};

TEST_F(SettableValuesTest, OneResetReturnsEveryValueOfEveryOwnerToItsDefault) {
    ChangeEverything();
    // Without this step, a value that had never left its default would look as if the reset had
    // restored it.
    for (const Owner& owner : Owners()) EXPECT_EQ(owner.atDefault(), 0) << owner.name << ": every value was changed";

    SettableValues::ResetAll();
    for (const Owner& owner : Owners()) EXPECT_EQ(owner.atDefault(), owner.fields) << owner.name;
    // Compares the struct through its own operator==, in addition to the field by field count of
    // the table.
    EXPECT_TRUE(FirebaseRemoteConfigMgr::values == FirebaseRemoteConfigMgr::Values{});
    EXPECT_TRUE(PlayState::values == PlayState::Values{});
}

TEST_F(SettableValuesTest, AGameSceneStartResetsWhatBelongsToTheSceneAndKeepsWhatCameBefore) {
    ChangeEverything();
    SettableValues::ResetForGameScene();
    for (const Owner& owner : Owners()) {
        // AdsLimiter is kept, so 0 of its 7 values may be at their defaults; PlayState belongs to
        // the scene, so all 6 must be. A partial reset, say 3 of 7, fails for either kind of
        // owner.
        EXPECT_EQ(owner.atDefault(), owner.keptAtSceneStart ? 0 : owner.fields) << owner.name;
    }
}

// A test that changed values is followed by a game scene: the level's shared state and the
// button hooks start from their defaults, while the remote values, the ad network and the
// platform hooks installed before the scene are what the scene uses.
TEST_F(SettableValuesTest, AGameSceneBuiltAfterChangedValuesStartsFromItsDefaults) {
    engine::HeadlessHarness harness;
    ChangeEverything();
    int networksMade = 0;
    // Replaces the factory set by ChangeEverything and counts its calls, so the check for 1 below
    // tells a single start from none or several.
    AdsManager::values.AdapterFactory = [&networksMade](engine::GameObject&) {
        ++networksMade;
        return std::unique_ptr<VUzizuzezo::Ads::IAdsAdapter>(std::make_unique<screenrig::FakeAdNetwork>());
    };
    // A game scene start keeps this owner's values, so the hook set by ChangeEverything would
    // still be there afterwards. Clearing it first means that a hook found at the end was
    // installed by the scene.
    RemoveAdChecker::ResetValues();

    PlayState::Values atBuild;
    // Starts as false so that the test fails if the build callback never runs. atBuild could not
    // show that, since it holds the defaults from the beginning.
    bool buttonHooksEmpty = false;
    harness.GetEngine().Scenes().Register("Probe", [&](engine::Scene& scene) {
        GameScene::Build(scene);
        // Copied straight after the build, before a later frame of the scene could change the play
        // state.
        atBuild = PlayState::values;
        const CustomButton::Values& buttons = CustomButton::values;
        buttonHooksEmpty = !buttons.OnPlaySoundButton && !buttons.OnPlaySoundButtonDisable && !buttons.OnVibrate;
    });
    harness.GetEngine().Scenes().LoadScene("Probe");

    EXPECT_TRUE(atBuild == PlayState::Values{}) << "no flight, landing or push phase of an earlier run";
    EXPECT_TRUE(buttonHooksEmpty);
    // ChangeEverything set this to false, the opposite of its default, so false shows that the
    // build left it alone. The 45 seconds below come from there in the same way.
    EXPECT_FALSE(FirebaseRemoteConfigMgr::values.enableCollection) << "read before the scene";
    EXPECT_FLOAT_EQ(AdsLimiter::values.AdInterTime, 45.0f) << "the remote interval stays";
    EXPECT_EQ(networksMade, 1) << "the ad network installed before the scene is the one started";
    EXPECT_TRUE(PlatformServices::values.ShowLeaderboardsUI);
    EXPECT_TRUE(MusicHooks::values.EnableDecor);
    EXPECT_TRUE(RemoveAdChecker::values.OnRemoveAd) << "the level controller installs its hooks after the reset";
    // The save manager is reached through a global instance and not through the harness, so its
    // registrations are removed by hand while the harness still exists.
    VUzizuzezo::SaveGameManager::instance().UnregisterAll();
}

}  // namespace
