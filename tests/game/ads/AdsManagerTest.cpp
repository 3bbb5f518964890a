/*
 * Runs the ads controller against a fake ad adapter and a fake busy overlay, so that a test
 * decides when an ad is ready, ends or pays out. Each test calls Load, which hands over a save
 * record and starts the adapter, then asks for ads and looks at the callbacks, the pause and
 * resume counts, the analytics events and the limiter's timers. The controller reaches the fixture
 * through hooks in static values, so these are set before the instance is taken and reset when the
 * test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/HeadlessHarness.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsLimiter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IBusyOverlay.h"
#include "game/ads/RemoveAdChecker.h"
#include "game/core/Utility.h"
#include "game/data/SaveGameManager.h"
#include "game/scenes/SettableValues.h"
#include "game/services/RecordingAnalytics.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using namespace VUzizuzezo::Ads;

// Keeps the callbacks it is given instead of calling them, so an ad stays on screen until the test
// invokes pendingEnd or pendingReward. The ready flags are plain switches that showing an ad does
// not change.
class FakeAdapter final : public IAdsAdapter {
public:
    void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(ResultCallback onEnd) override {
        // A refusal drops onEnd without calling it, so the controller has to answer its own caller
        // when this returns false.
        if (!interstitialReady) return false;
        ++interstitialsStarted;
        pendingEnd = std::move(onEnd);
        return true;
    }
    bool ShowRewardedVideo(ResultCallback onReward) override {
        if (!rewardedReady) return false;
        pendingReward = std::move(onReward);
        return true;
    }
    // Nothing empties pendingReward, so this stays true from the first accepted rewarded video on,
    // even after the test has invoked the callback.
    bool IsRewardShowing() const override { return static_cast<bool>(pendingReward); }
    void StartAdsThread(const std::array<bool, 3>& enable) override { loops.push_back(enable); }
    void SetRewardedAvailabilityListener(std::function<void(bool)> listener) override { availability = std::move(listener); }

    std::optional<BannerPosition> bannerPosition;
    bool bannerShown = false;
    bool interstitialReady = true;
    bool rewardedReady = true;
    int interstitialsStarted = 0;
    ResultCallback pendingEnd;
    ResultCallback pendingReward;
    // One entry for each start of the loops, the latest last. With ads removed the first two flags
    // are false and the third, for rewarded videos, stays true.
    std::vector<std::array<bool, 3>> loops;
    std::function<void(bool)> availability;
};

// Tests set started by hand to act as another loading panel that is already up.
class FakeOverlay final : public IBusyOverlay {
public:
    bool IsStarted() const override { return started; }
    void Show(const std::string& text) override {
        started = true;
        shownText = text;
    }
    void HideNow() override { started = false; }
    bool started = false;
    std::string shownText;
};

// Builds the options in one expression, so that the fixture can pass them to harness_ in its
// initialiser list.
engine::HarnessOptions WithDataDir(const std::string& dir) {
    engine::HarnessOptions options;
    options.dataDirectory = dir;
    return options;
}

class AdsManagerTest : public ::testing::Test {
protected:
    // The hooks below capture this, so they may only be called while the fixture lives.
    AdsManagerTest() : harness_(WithDataDir(dir_.WithSlash())) {
        SettableValues::ResetAll();
        // Level 5 is high enough for the default start level, so the level rule refuses only where
        // a test raises LevelStartShowInter.
        AdsLimiter::values.GetCurrentLevel = [] { return 5; };
        RemoveAdChecker::values.OnRemoveAd = [this] { profileRemoveAds_ = true; };
        RemoveAdChecker::values.IsRemovedAd = [this] { return profileRemoveAds_; };
        AdsManager::values.EventResumeGame = [this] { ++resumes_; };
        AdsManager::values.EventPauseGameOnBackground = [this] { ++pauses_; };
        // The controller owns the adapter. The fixture keeps a plain pointer to the one built
        // last, which stays null until the factory has run.
        AdsManager::values.AdapterFactory = [this](engine::GameObject&) {
            auto adapter = std::make_unique<FakeAdapter>();
            adapter_ = adapter.get();
            return adapter;
        };
        manager_ = AdsManager::instance();
        manager_->busyOverlay = &overlay_;
    }
    // Saved-data registrations and hooks lead back to this fixture's objects and must not reach
    // the next test. The body runs first, while the harness, overlay and analytics members still
    // exist.
    ~AdsManagerTest() override {
        VUzizuzezo::SaveGameManager::instance().UnregisterAll();
        SettableValues::ResetAll();
        engine::AudioMixer::Current().SetPaused(false);
        VUzizuzezo::Utility::ResetCache();
    }

    // The save files are loaded: the record arrives and the controller starts its adapter.
    void Load(const std::string& record = "") { manager_->SetData(record); }

    std::vector<std::string> InterFailReasons() const {
        std::vector<std::string> reasons;
        for (const auto& event : analytics_.events) {
            // Only the events of one sink are read, so an event sent to several sinks counts once.
            // The order of the events is kept, which the refusal test relies on.
            if (event.name != "ShowInterFail" || event.sink != "first") continue;
            auto reason = brimvale_test::ValueOf(*event.parameters, "reason");
            if (reason) reasons.push_back(std::get<std::string>(*reason));
        }
        return reasons;
    }

    // Declared before harness_ because the harness is built from its path. Members are destroyed
    // in reverse order, so the directory also outlives the engine that writes to it.
    test::TempDirectory dir_;
    engine::HeadlessHarness harness_;
    brimvale_test::AnalyticsRig analytics_;
    FakeOverlay overlay_;
    AdsManager* manager_ = nullptr;
    FakeAdapter* adapter_ = nullptr;
    // Stands in for the player's profile: OnRemoveAd sets it and IsRemovedAd reads it back.
    bool profileRemoveAds_ = false;
    int resumes_ = 0;
    int pauses_ = 0;
};

TEST_F(AdsManagerTest, WithoutAnAdapterEveryShowFailsSoftlyAndGivesControlBack) {
    // The factory is cleared before Load, since that is when the controller asks for its adapter.
    AdsManager::values.AdapterFactory = nullptr;
    Load();
    std::vector<bool> results;
    manager_->ShowInterstitial([&results](bool r) { results.push_back(r); }, "PauseHome");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(InterFailReasons(), std::vector<std::string>{"InterNotAvailable"});
    manager_->ShowRewardVideo([&results](bool r) { results.push_back(r); }, "MoreTime");
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "the rewarded request answers too";
    // One resume for each of the two failed requests: a caller that paused for the ad gets the
    // game back even though no ad was shown.
    EXPECT_EQ(resumes_, 2);
    EXPECT_FALSE(engine::AudioMixer::Current().IsPaused());
    EXPECT_FALSE(manager_->IsRewardAvailable());
    // With no adapter the banner calls have nothing to act on and only have to return normally.
    manager_->ShowBanner();
    manager_->HideBanner();
}

TEST_F(AdsManagerTest, InterstitialWaitsForTheBusyPanelThenPausesTheGameAndResetsTimers) {
    Load();
    ASSERT_NE(adapter_, nullptr);
    // Both timers start far above zero, so the checks for less than 0.1 can pass only if showing
    // the ad reset them.
    AdsLimiter::values.TimerForNextInterTime = 40.0f;
    AdsLimiter::values.TimerForNextAdBreak = 130.0f;
    std::vector<bool> results;
    manager_->ShowInterstitial([&results](bool r) { results.push_back(r); }, "PauseHome");
    EXPECT_EQ(overlay_.shownText, "LOADING...");
    // The request has put up the overlay but has not reached the adapter yet; that happens during
    // the frames stepped next.
    EXPECT_EQ(adapter_->interstitialsStarted, 0);
    harness_.StepSeconds(0.8);
    EXPECT_FALSE(overlay_.started);
    EXPECT_EQ(adapter_->interstitialsStarted, 1);
    EXPECT_EQ(AdsManager::values.LastLocationShowAds, "PauseHome");
    EXPECT_LT(AdsLimiter::values.TimerForNextInterTime, 0.1f);
    EXPECT_LT(AdsLimiter::values.TimerForNextAdBreak, 0.1f);
    EXPECT_EQ(pauses_, 1);
    EXPECT_TRUE(engine::AudioMixer::Current().IsPaused());
    // Ends the ad. The adapter's result is passed on to the caller of ShowInterstitial.
    adapter_->pendingEnd(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, RefusalsReportEveryReasonInOrderAndAnswerFalse) {
    Load();
    // Three obstacles at once: ads are removed, the overlay is busy, and level 5 is short of the
    // start level 10. All three must be reported, so the checks may not stop at the first failure.
    profileRemoveAds_ = true;
    overlay_.started = true;
    AdsLimiter::values.LevelStartShowInter = 10;
    std::vector<bool> results;
    manager_->ShowInterstitial([&results](bool r) { results.push_back(r); }, "WinHome");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(InterFailReasons(), (std::vector<std::string>{"CanShowInter_false", "IsAdsRemoved", "LoadingIsStarted"}));
    EXPECT_EQ(adapter_->interstitialsStarted, 0);
    // Three reasons still make one refusal, so the game is resumed once and the caller is answered
    // once.
    EXPECT_EQ(resumes_, 1);
}

TEST_F(AdsManagerTest, RewardedVideoAnswersCallerThenCountsAndWorksWithoutAds) {
    Load();
    profileRemoveAds_ = true;
    // Plays the adapter's part in telling the controller that a video is loaded. Removed ads do
    // not hide rewarded videos, as the player asks for those.
    adapter_->availability(true);
    EXPECT_TRUE(manager_->IsRewardAvailable());
    AdsLimiter::values.TimerForNextInterTime = 50.0f;
    // Starts at -1 so that a callback that never ran can be told from one that saw a count of 0.
    int viewedWhenCalled = -1;
    manager_->ShowRewardVideo([this, &viewedWhenCalled](bool) { viewedWhenCalled = manager_->Data().RewardAdsViewed; },
                              "StarMultiple");
    EXPECT_EQ(pauses_, 1);
    // Fifty seconds would pass the Normal limit of 30, so a refusal here shows that starting the
    // video reset the inter timer.
    EXPECT_FALSE(AdsLimiter::CanShowInter(AdsLimitType::Normal));
    // Cleared so that the flag seen at the end comes from counting the view and not from loading
    // the empty record.
    manager_->SetDataChanged(false);
    adapter_->pendingReward(true);
    // The caller ran while the count was still 0. The controller adds the view only after the
    // callback returns.
    EXPECT_EQ(viewedWhenCalled, 0);
    EXPECT_EQ(manager_->Data().RewardAdsViewed, 1);
    EXPECT_TRUE(manager_->DataChanged());
}

TEST_F(AdsManagerTest, SaveRecordLoadsRestoresTheProfileFlagAndSurvivesDamage) {
    struct Case {
        std::string record;
        bool removeAds;
        int viewed;
        bool changed;
    };
    // An empty or unparsable record gives the defaults and marks the data as changed, so that it
    // gets written. A good record leaves the flag clear.
    for (const Case& c : {Case{"", false, 0, true}, Case{R"({"RemoveAds":true,"RewardAdsViewed":7})", true, 7, false},
                          Case{"{not json", false, 0, true}}) {
        // Cleared for each case, so that a true flag afterwards can only have been restored from
        // the record.
        profileRemoveAds_ = false;
        manager_->SetDataChanged(false);
        Load(c.record);
        EXPECT_EQ(manager_->Data().RemoveAds, c.removeAds) << c.record;
        EXPECT_EQ(manager_->Data().RewardAdsViewed, c.viewed) << c.record;
        EXPECT_EQ(profileRemoveAds_, c.removeAds) << c.record;
        EXPECT_EQ(manager_->DataChanged(), c.changed) << c.record;
        ASSERT_FALSE(adapter_->loops.empty());
        EXPECT_EQ(adapter_->loops.back(), (std::array<bool, 3>{!c.removeAds, !c.removeAds, true})) << c.record;
    }
    // A record that says ads are removed cannot be applied without this handler, and Load throws
    // instead of dropping what the player owns.
    RemoveAdChecker::values.OnRemoveAd = nullptr;
    EXPECT_THROW(Load(R"({"RemoveAds":true,"RewardAdsViewed":0})"), std::logic_error);
}

// A record of the right shape with a field of the wrong type, or a count no player can have,
// must not stop the game from starting: the field reads as its default, with a warning naming
// it, and the rest of the record still counts.
TEST_F(AdsManagerTest, AFieldOfTheWrongTypeReadsAsItsDefaultWithAWarning) {
    struct Case {
        std::string record;
        bool removeAds;
        int viewed;
        const char* badField;
    };
    // The counts cover text, a number too large for an int, a fraction, a negative and an array.
    // The number 1 does not pass for true.
    const Case cases[] = {
        {R"({"RemoveAds":"yes","RewardAdsViewed":7})", false, 7, "RemoveAds"},
        {R"({"RemoveAds":1,"RewardAdsViewed":7})", false, 7, "RemoveAds"},
        {R"({"RemoveAds":true,"RewardAdsViewed":"7"})", true, 0, "RewardAdsViewed"},
        {R"({"RemoveAds":true,"RewardAdsViewed":1e300})", true, 0, "RewardAdsViewed"},
        {R"({"RemoveAds":false,"RewardAdsViewed":2.5})", false, 0, "RewardAdsViewed"},
        {R"({"RemoveAds":false,"RewardAdsViewed":-3})", false, 0, "RewardAdsViewed"},
        {R"({"RemoveAds":null,"RewardAdsViewed":[1]})", false, 0, "RewardAdsViewed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        profileRemoveAds_ = false;
        manager_->SetDataChanged(false);
        // A fresh capture for each case keeps an earlier case's warning from satisfying this one.
        test::LogCapture log;
        EXPECT_NO_THROW(Load(c.record));
        EXPECT_EQ(manager_->Data().RemoveAds, c.removeAds);
        EXPECT_EQ(manager_->Data().RewardAdsViewed, c.viewed);
        EXPECT_EQ(profileRemoveAds_, c.removeAds);
        // Unlike text that does not parse, a record with one bad field stays unmarked.
        EXPECT_FALSE(manager_->DataChanged()) << "loading does not rewrite what it could not read";
        const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
        const bool named = std::any_of(warnings.begin(), warnings.end(), [&c](const std::string& line) {
            // The search is case-sensitive and neither field name contains a lower-case "ads", so
            // the warning must name the record as well as the field.
            return line.find("ads") != std::string::npos && line.find(c.badField) != std::string::npos;
        });
        EXPECT_TRUE(named) << ::testing::PrintToString(warnings);
        ASSERT_NE(adapter_, nullptr) << "the adapter starts all the same";
        EXPECT_FALSE(adapter_->loops.empty());
    }
}

TEST_F(AdsManagerTest, PurchaseRemoveAdsGrantsSavesAndStopsBannerAndInterstitialLoops) {
    // The save manager has to know the controller's record before the purchase, or there would be
    // nothing for it to write at once.
    manager_->RegisterSaveData();
    Load();
    manager_->ShowBanner();
    EXPECT_TRUE(adapter_->bannerShown);
    manager_->PurchaseRemoveAds();
    EXPECT_TRUE(profileRemoveAds_);
    EXPECT_TRUE(manager_->IsAdsRemoved());
    EXPECT_FALSE(adapter_->bannerShown);
    // Restarting the loops with the first two off stops further banners and interstitials, while
    // rewarded videos go on loading.
    EXPECT_EQ(adapter_->loops.back(), (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(manager_->DataChanged()) << "the purchase is written to the save file at once";
    EXPECT_EQ(manager_->GetData().dump(), R"({"RemoveAds":true,"RewardAdsViewed":0})");
}

}  // namespace
