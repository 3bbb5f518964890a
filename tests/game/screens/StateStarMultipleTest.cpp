// The star multiplier: the bands of the bar, the sweeping needle and its label, the plain claim,
// the multiplied claim behind a rewarded advertisement (granted, refused, not available), its
// events, the burst and the way on, and the back key.
#include "game/screens/StateStarMultiple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/levels/NewPackController.h"
#include "game/scenes/ScreenBuilders.h"
#include "game/screens/FakeAdNetwork.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/StateClear.h"
#include "game/screens/StateGame.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using Names = std::vector<std::string>;

// One needle position and the multiplier expected there. The position is measured on the same axis
// as the limit, with zero at the centre of the bar.
struct BandCase {
    float x;
    int multiplier;
};

TEST(StateStarMultipleBandsTest, CentreIsHottestAndEndsAreCoolest) {
    const engine::Vector2 limit{-310.0f, 310.0f};
    // The cases sit close to both sides of the band edges, so a small shift of an edge fails: 5
    // turns to 4 between 59.5 and 59.7, 4 to 3 between 156.5 and 157.0, and 3 to 2 between 234.85
    // and 234.90. The negative half mirrors these, and the ends of the bar still give 2.
    const BandCase cases[] = {
        {0.0f, 5},      {-267.0f, 2},   {267.0f, 2},    {-310.0f, 2},  {310.0f, 2},    {-234.90f, 2},
        {-234.85f, 3},  {-157.0f, 3},   {-156.5f, 4},   {-59.7f, 4},   {-59.5f, 5},    {59.5f, 5},
        {59.7f, 4},     {156.5f, 4},    {157.0f, 3},    {234.85f, 3},  {234.90f, 2},
    };
    for (const BandCase& band : cases) {
        EXPECT_EQ(StateStarMultiple::MultiplierAt(band.x, limit), band.multiplier) << "needle at " << band.x;
    }
}

class StateStarMultipleTest : public ::testing::Test {
protected:
    // Twelve stars give a different total for each multiplier (24, 36, 48 or 60, against 12 for
    // the plain claim), so the chest's progress alone shows which one was applied.
    static constexpr int STARS = 12;

    StateStarMultipleTest() {
        // Has to be set before a popup opens, because the popup shows this count and pays out from
        // it.
        rig_.play.stateGame->StarCount = STARS;
        GameData::SetCurrentLevel(5);
        rig_.play.level->currentLevel = 4;
    }

    StateStarMultiple& Screen() { return rig_.Popup<StateStarMultiple>("StarMultiple"); }
    float NeedleX() { return Screen().Indicator->AnchoredPosition().x; }

    engine::Button& PlainClaim() {
        // The button is reached by its path under the panel, so the names Content and ButtonClaim
        // must match the hierarchy that the screen builder makes.
        engine::Transform* button = Screen().moveablePanel->GetTransform().Find("Content")->Find("ButtonClaim");
        return *button->GetGameObject().GetComponent<engine::Button>();
    }

    // Opens the popup with a rewarded video ready and taps the multiplied claim with the needle
    // stopped at `x`.
    void ClaimMultipliedAt(float x) {
        // The network has to be in place and ready before the popup opens; without it the
        // multiplied claim cannot be tapped. The ASSERT macros return from the function they stand
        // in, so this helper must stay void.
        network_ = &screenrig::InstallFakeAdNetwork();
        network_->SetRewardedReady(true);
        rig_.Open("StarMultiple");
        ASSERT_TRUE(Screen().ButtonMultiple->Interactable());
        rig_.Tap(*Screen().ButtonMultiple);
        ASSERT_EQ(network_->videosShown, 1);
        // Placed after the tap and before the video ends: the needle stands still while the
        // advertisement runs, and the multiplier comes from where it stands then. Placed before
        // the tap, the sweep could still move it.
        Screen().Indicator->SetAnchoredPosition({x, 0.0f});
    }

    Names Events() const {
        Names names;
        for (const auto& event : analytics_.events) {
            // The recorder keeps the sink beside the name. Taking a single sink stops an event
            // that went to several from being listed more than once.
            if (event.sink == "first") names.push_back(event.name);
        }
        return names;
    }

    bool Sent(const std::string& name) const {
        const Names names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    screenrig::ScreenRig rig_{&ScreenBuilders::AddLevelEndPopups};
    brimvale_test::AnalyticsRig analytics_;
    // Not owned, and null until ClaimMultipliedAt installs the network, so a test must call that
    // helper before it ends a video.
    screenrig::FakeAdNetwork* network_ = nullptr;
};

TEST_F(StateStarMultipleTest, ShowsTheLevelStarsAndSweepsTheNeedleWithItsMultiplier) {
    rig_.Screens().LoadPopup("StarMultiple");
    rig_.Step();
    EXPECT_EQ(Screen().TextStarQuanlity->GetText(), "<sprite index=0>12");

    float lowest = NeedleX();
    float highest = NeedleX();
    bool sawFive = false;
    // Long enough for the needle to reach both ends, which the checks after the loop prove.
    for (int frame = 0; frame < 150; ++frame) {
        rig_.Step();
        const float x = NeedleX();
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        const int shown = StateStarMultiple::MultiplierAt(x, Screen().Limit);
        sawFive = sawFive || shown == 5;
        // Label and needle are compared in the same frame, so a label updated one frame late fails
        // where the needle crosses a band edge.
        ASSERT_EQ(Screen().TextMultiple->GetText(), StateStarMultiple::ClaimText(shown)) << "frame " << frame;
    }
    // The needle turns at 267, short of the bar's limit of 310 but already inside the band for 2.
    EXPECT_NEAR(lowest, -267.0f, 1.0f);
    EXPECT_NEAR(highest, 267.0f, 1.0f);
    EXPECT_TRUE(sawFive);
}

TEST_F(StateStarMultipleTest, WithoutARewardedAdTheMultipliedClaimCannotBeTapped) {
    rig_.Open("StarMultiple");
    EXPECT_FALSE(Screen().ButtonMultiple->Interactable());

    rig_.Tap(*Screen().ButtonMultiple);
    // Read after the tap, so a tap that wrongly stopped the needle would leave the two positions
    // equal.
    const float before = NeedleX();
    rig_.StepSeconds(0.1);

    EXPECT_NE(NeedleX(), before) << "the needle keeps sweeping";
    EXPECT_EQ(rig_.Top(), "StarMultiple");
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
}

TEST_F(StateStarMultipleTest, PlainClaimAtTheCapFillsTheChestAndTheClearPopupHidesNext) {
    // 990 and the 12 stars of the level would make 1002, so the claim has to stop at the chest's
    // maximum.
    GameData::IncreaseStarChestProgress(990);
    const int multipleCount = GameData::GetStarMultipleCount();
    rig_.Open("StarMultiple");

    rig_.Tap(PlainClaim());
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);

    EXPECT_EQ(GameData::GetStarChestProgress(), GameData::STAR_CHEST_MAX);
    EXPECT_EQ(GameData::GetStarMultipleCount(), multipleCount + 1);
    EXPECT_FALSE(rig_.IsOpen("StarMultiple"));
    ASSERT_EQ(rig_.Top(), "Clear");
    const auto& clear = rig_.Popup<StateClear>("Clear");
    // With the chest full, the clear popup shows its reward text in place of the next button.
    EXPECT_FALSE(clear.ButtonNext->GetGameObject().ActiveSelf());
    EXPECT_TRUE(clear.TextReward->GetGameObject().ActiveSelf());
}

TEST_F(StateStarMultipleTest, RewardedClaimMultipliesByTheStoppedNeedleThenBurstsAndMovesOn) {
    GameData::IncreaseStarMultipleCount(4);
    ClaimMultipliedAt(0.0f);
    rig_.StepSeconds(0.5);
    EXPECT_EQ(NeedleX(), 0.0f) << "the needle waits for the advertisement";

    network_->EndVideo(true);
    // The chest is credited as soon as the video ends, before the burst plays: 5 times 12 is 60.
    EXPECT_EQ(GameData::GetStarChestProgress(), 5 * STARS);
    EXPECT_EQ(GameData::GetStarMultipleCount(), 3);
    EXPECT_TRUE(Screen().didGetStars);
    EXPECT_TRUE(Sent("ua_claim_star_video_5"));

    // The plain claim is refused from now on: the chest changes once per clear.
    Screen().OnClaimClicked();
    // The handler was called directly, not through a tap, so this checks its own refusal and not
    // the state of the button.
    EXPECT_EQ(GameData::GetStarChestProgress(), 5 * STARS);
    EXPECT_EQ(rig_.Top(), "StarMultiple");

    // The extra 0.05 seconds carries the clock just past the end of the count, yet not past the
    // wait before closing.
    rig_.StepSeconds(StateStarMultiple::BURST_START_WAIT + StateStarMultiple::BURST_LAND_WAIT +
                     StateStarMultiple::COUNT_DURATION + 0.05);
    EXPECT_EQ(Screen().TextStarQuanlity->GetText(), "<sprite index=0>60");
    EXPECT_EQ(rig_.Top(), "StarMultiple") << "the counted stars show for a moment";

    rig_.StepSeconds(StateStarMultiple::CLOSE_WAIT);
    EXPECT_EQ(rig_.Top(), "Clear");
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_FALSE(rig_.IsOpen("StarMultiple"));
    // Still 60: neither the burst nor the closing credits the stars a second time.
    EXPECT_EQ(GameData::GetStarChestProgress(), 5 * STARS);
}

TEST_F(StateStarMultipleTest, RefusedRewardResumesTheNeedleAndKeepsThePopup) {
    ClaimMultipliedAt(-100.0f);
    network_->EndVideo(false);
    rig_.StepSeconds(0.1);

    // Any move away from -100 shows that the sweep has started again.
    EXPECT_NE(NeedleX(), -100.0f);
    EXPECT_FALSE(Screen().didGetStars);
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_EQ(rig_.Top(), "StarMultiple");

    rig_.Tap(PlainClaim());
    EXPECT_EQ(GameData::GetStarChestProgress(), STARS) << "the plain claim still works";
}

TEST_F(StateStarMultipleTest, BackKeyDoesNothing) {
    rig_.Open("StarMultiple");
    rig_.Back();
    rig_.StepSeconds(screenrig::ScreenRig::SETTLE);

    EXPECT_EQ(rig_.Top(), "StarMultiple");
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
}

// The stored counter before the claim, and the report expected after it; a null event means that
// no report may be sent.
struct StarVideo3Case {
    int before;
    const char* event;
};

class StateStarMultipleVideo3Test : public StateStarMultipleTest,
                                    public ::testing::WithParamInterface<StarVideo3Case> {};

TEST_P(StateStarMultipleVideo3Test, ClaimsAtThreeCountAndReportSomeCounts) {
    const StarVideo3Case& video = GetParam();
    engine::PlayerPrefs::SetInt(StateStarMultiple::STAR_VIDEO3_KEY, video.before);
    // -200 lies between -234.85 and -157.0, the band for 3, so the claim is worth 36 stars.
    ClaimMultipliedAt(-200.0f);
    network_->EndVideo(true);

    EXPECT_EQ(GameData::GetStarChestProgress(), 3 * STARS);
    EXPECT_TRUE(Sent("ua_claim_star_video_3"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateStarMultiple::STAR_VIDEO3_KEY, 0), video.before + 1);
    Names reports;
    for (const std::string& name : Events()) {
        // Searching backwards from position 0 matches just at the start of the name. Gathering all
        // matching names also catches a report too many.
        if (name.rfind("StarVideo3_", 0) == 0) reports.push_back(name);
    }
    EXPECT_EQ(reports, video.event ? Names{video.event} : Names{});
}

// The counter is raised first and then judged: 2 becomes 3 and is reported, 6 becomes 7 and is
// not. New counts of 3, 6 and 10 send a report here; 1, 2 and 7 stay silent.
INSTANTIATE_TEST_SUITE_P(Counts, StateStarMultipleVideo3Test,
                         ::testing::Values(StarVideo3Case{0, nullptr}, StarVideo3Case{1, nullptr},
                                           StarVideo3Case{2, "StarVideo3_3"}, StarVideo3Case{5, "StarVideo3_6"},
                                           StarVideo3Case{6, nullptr}, StarVideo3Case{9, "StarVideo3_10"}));

TEST_F(StateStarMultipleTest, AThreeCounterAtTheIntsLimitStaysThere) {
    // One more would overflow a signed int, which is undefined in C++, so the counter has to stay
    // where it is.
    engine::PlayerPrefs::SetInt(StateStarMultiple::STAR_VIDEO3_KEY, std::numeric_limits<int>::max());
    ClaimMultipliedAt(-200.0f);
    network_->EndVideo(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateStarMultiple::STAR_VIDEO3_KEY), std::numeric_limits<int>::max());
}

TEST_F(StateStarMultipleTest, TwoTimesGoesUntrackedAndLeavesTheThreeCounter) {
    ClaimMultipliedAt(300.0f);
    network_->EndVideo(true);

    EXPECT_EQ(GameData::GetStarChestProgress(), 2 * STARS);
    for (const std::string& name : Events()) {
        EXPECT_EQ(name.rfind("ua_claim_star_video_", 0), std::string::npos) << name;
    }
    // The key itself must be absent, so even writing a zero would fail.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateStarMultiple::STAR_VIDEO3_KEY));
}

}  // namespace
