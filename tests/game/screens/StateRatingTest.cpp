// The rating popup: rate opens the store page and remembers it once; both ways lead on to the
// booster selection.
#include "game/screens/StateRating.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/levels/Constant.h"
#include "game/screens/RatingCotroller.h"
#include "game/screens/ScreenRig.h"
#include "support/LogCapture.h"

namespace {

engine::Button& ButtonNamed(const GameState& screen, const std::string& name) {
    for (engine::Button* button : screen.GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
        if (button->Name() == name) return *button;
    }
    throw std::logic_error("no button " + name);
}

// In these tests an opened link shows as a warning in the log, so the lines that contain the store
// link are counted.
int StoreOpenings(const test::LogCapture& log) {
    int count = 0;
    for (const std::string& line : log.Lines(engine::LogLevel::Warning)) {
        count += line.find(RatingCotroller::StoreLink()) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(StateRatingTest, BothButtonsLeadToTheBoosterSelectionOnlyRateRates) {
    struct Case {
        const char* button;
        int openings;
        bool rated;
    };
    const Case cases[] = {{"ButtonRate", 1, true}, {"Close", 0, false}};
    for (const Case& c : cases) {
        // Each case builds its own rig, because the first one leaves the rating remembered and the
        // second expects it unset.
        screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
        rig.play.AddPopup("StateBoosterSelect");
        rig.Open("Rating");
        // Capturing starts after the popup is open, so only what the tap causes is counted.
        test::LogCapture log;
        rig.Tap(ButtonNamed(rig.Popup<StateRating>("Rating"), c.button));
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
        EXPECT_EQ(rig.Top(), "StateBoosterSelect") << c.button;
        // The popup must be closed, not just lie below the booster selection.
        EXPECT_FALSE(rig.IsOpen("Rating"));
        EXPECT_EQ(StoreOpenings(log), c.openings);
        EXPECT_EQ(RatingCotroller::isRated(), c.rated);
        // The back key does nothing here.
        rig.Open("Rating");
        // Opened a second time on top of the selection, the popup has to stay through the key
        // press and the time after it.
        rig.Back();
        rig.StepSeconds(screenrig::ScreenRig::SETTLE);
        EXPECT_TRUE(rig.IsOpen("Rating"));
    }
}

TEST(RatingCotrollerTest, RatingAgainOpensTheStoreAndKeepsThePreference) {
    // No screen is needed here; the harness alone gives the preferences and the log something to
    // run on.
    engine::HeadlessHarness harness;
    test::LogCapture log;
    RatingCotroller::Rate();
    RatingCotroller::Rate();
    // The link is opened on every call, while the preference is a flag and not a counter: after
    // two calls it still reads 1.
    EXPECT_EQ(StoreOpenings(log), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RatingCotroller::RATE_KEY, 0), 1);
    EXPECT_EQ(RatingCotroller::StoreLink(),
              "https://play.google.com/store/apps/details?id=" + std::string(Constant::APP_ID));
}

}  // namespace
