// The special offer popup: the bundle of the period with its picture, what taking each bundle
// grants (without starting a new period), the no-ads buttons and the back key.
#include "game/meta/StateSpecialOffer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/meta/RemoveAdButtonController.h"
#include "game/meta/SpecialOfferController.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateHome.h"
#include "game/screens/StateShop.h"
#include "game/services/RecordingAnalytics.h"

namespace {

namespace prefs = engine::PlayerPrefs;

// A null object counts as not shown, so a false result does not prove that the object exists,
// while a true one does.
bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

// Each bundle part must have its own child named "Buy" that carries a Button. Passing the part
// therefore chooses which bundle is bought, and the lookup is dereferenced without a check.
engine::Button& BuyOf(engine::GameObject& part) {
    return *part.GetTransform().Find("Buy")->GetGameObject().GetComponent<engine::Button>();
}

// Returns the first string value recorded under the key for an event of that name. Events without
// parameters, or with a value of another type, are passed over. An empty result means that nothing
// matched, so callers compare it with a non-empty text.
std::string LocationOf(const brimvale_test::AnalyticsRig& analytics, const std::string& event, const std::string& key) {
    for (const brimvale_test::RecordedEvent& recorded : analytics.events) {
        if (recorded.name != event || !recorded.parameters) continue;
        auto value = brimvale_test::ValueOf(*recorded.parameters, key);
        if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    }
    return "";
}

class StateSpecialOfferTest : public ::testing::Test {
protected:
    // The body runs after rig and popup are initialised, so the popup can be given its pictures
    // here, before a test opens it. Index 0 is the beginner look and index 1 the no-ads look.
    StateSpecialOfferTest() {
        // Two pictures that tell the looks apart.
        popup._spritePopups = {engine::Sprite::FromIcon("beginner", engine::CompoundIcon{}),
                               engine::Sprite::FromIcon("noAds", engine::CompoundIcon{})};
    }

    static bool HoldsNoAds() { return VUzizuzezo::Ads::AdsManager::I()->IsAdsRemoved(); }

    // Must stay declared before popup, which is a reference obtained from this rig.
    screenrig::ScreenRig rig{&ScreenBuilders::AddShopAndOffers};
    StateSpecialOffer& popup = rig.Popup<StateSpecialOffer>("StateSpecialOffer");
};

TEST_F(StateSpecialOfferTest, AnEvenPeriodShowsTheBeginnerBundle) {
    rig.Open("StateSpecialOffer");
    EXPECT_TRUE(Shown(popup.MicsPart.Get()));
    EXPECT_FALSE(Shown(popup.RemoveAdpart.Get()));
    EXPECT_EQ(popup.ImagePopUp->GetSprite(), popup._spritePopups[0]);
    EXPECT_TRUE(prefs::HasKey(StateHome::AutoShowSpecialOffer));
}

TEST_F(StateSpecialOfferTest, AnOddPeriodShowsTheNoAdsBundle) {
    // The counter's parity picks the bundle: 0 is even and gives the beginner look, 1 is odd and
    // gives the no-ads look. It is set before opening so that the popup finds it when it chooses.
    prefs::SetInt(SpecialOfferController::refreshTime, 1);
    rig.Open("StateSpecialOffer");
    EXPECT_FALSE(Shown(popup.MicsPart.Get()));
    EXPECT_TRUE(Shown(popup.RemoveAdpart.Get()));
    EXPECT_EQ(popup.ImagePopUp->GetSprite(), popup._spritePopups[1]);
}

TEST_F(StateSpecialOfferTest, TakingTheBeginnerBundleGrantsItAndClosesInTheSamePeriod) {
    brimvale_test::AnalyticsRig analytics;
    rig.Open("StateSpecialOffer");
    // The balances are read after opening and before the tap, so the checks below measure only
    // what the purchase adds, whatever the player started with.
    const int coins = GameData::GetGem();
    const int hints = GameData::GetHint();
    const int freezes = GameData::GetFreeze();
    const int magnets = GameData::GetMagnet();
    const int extraTimes = GameData::GetTimeBooster();
    rig.Tap(BuyOf(*popup.MicsPart));
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
    EXPECT_EQ(prefs::GetInt(StateShop::BEGINNER_KEY), 1);
    EXPECT_EQ(GameData::GetGem(), coins + 200);
    EXPECT_EQ(GameData::GetHint(), hints + 5);
    EXPECT_EQ(GameData::GetFreeze(), freezes + 5);
    EXPECT_EQ(GameData::GetMagnet(), magnets + 5);
    EXPECT_EQ(GameData::GetTimeBooster(), extraTimes + 5);
    // Still 0, so the purchase has not moved the counter on and the period stays even.
    EXPECT_EQ(SpecialOfferController::RefreshTime(), 0);
    EXPECT_EQ(LocationOf(analytics, "boughtBeginnerSpecial", "location"), "sceneSpecialOffer");
}

TEST_F(StateSpecialOfferTest, TakingTheNoAdsBundleGrantsNoAdsAndCoins) {
    brimvale_test::AnalyticsRig analytics;
    prefs::SetInt(SpecialOfferController::refreshTime, 1);
    rig.Open("StateSpecialOffer");
    const int coins = GameData::GetGem();
    rig.Tap(BuyOf(*popup.RemoveAdpart));
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
    EXPECT_TRUE(HoldsNoAds());
    EXPECT_EQ(GameData::GetGem(), coins + 200);
    // The counter keeps the 1 set above, so buying this bundle does not start a new period either.
    EXPECT_EQ(SpecialOfferController::RefreshTime(), 1);
    EXPECT_EQ(LocationOf(analytics, "clickButton", "name"), "removeAdSceneSpecialOffer");
}

TEST_F(StateSpecialOfferTest, OpeningByItselfSkipsTheFade) {
    // The flag is a shared static that serves one opening: it is set before the load and must read
    // false afterwards, or the next opening would skip its fade too. The test steps no time, so a
    // full alpha cannot come from a fade that has run its course.
    StateSpecialOffer::values.ShouldShowWithoutAnim = true;
    rig.Screens().LoadPopup("StateSpecialOffer");
    EXPECT_FLOAT_EQ(popup._canvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(StateSpecialOffer::values.ShouldShowWithoutAnim);
}

TEST_F(StateSpecialOfferTest, TheBackKeyLeavesItOpenWithItsOwnNoAdsButton) {
    RemoveAdButtonController& buttons = *RemoveAdButtonController::I();
    rig.Open("StateSpecialOffer");
    rig.Back();
    // Gives a closing popup time to go, so finding it still on top shows that the back key was
    // ignored and not merely slow.
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "StateSpecialOffer");
    EXPECT_TRUE(Shown(buttons.removeSpecialState.Get()));
    EXPECT_TRUE(Shown(buttons.specialSpecialState.Get()));
    EXPECT_FALSE(Shown(buttons.removeShop.Get()));
    // Closing through the popup's own handler works where the back key did not, and takes its
    // no-ads button away with it.
    popup.OnCloseClick();
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
    EXPECT_FALSE(Shown(buttons.removeSpecialState.Get()));
}

}  // namespace
