// The settings popup: the player id and its copy, the instance id request, the links it opens,
// the leaderboard, the switches and the keys that close it or not.
#include "game/screens/StateSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/SessionFlag.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/ScreenRig.h"
#include "game/screens/ToggleButton.h"
#include "game/services/PlatformServices.h"
#include "support/LogCapture.h"

namespace {

// Inactive children are searched too, and a missing name throws so that the failure says which
// button was not found.
engine::Button& ButtonNamed(const GameState& screen, const std::string& name) {
    for (engine::Button* button : screen.GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
        if (button->Name() == name) return *button;
    }
    throw std::logic_error("no button " + name);
}

// Looks for part of a line among the warnings only, so a text logged at another level would not be
// found.
bool Logged(const test::LogCapture& log, const std::string& part) {
    for (const std::string& line : log.Lines(engine::LogLevel::Warning)) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// The rig is not a member here. Some tests must prepare the platform services before the popup is
// built, so each one creates its rig at the right moment and passes it to the helpers. The rig is
// therefore gone by the time the destructor resets the static values.
class StateSettingTest : public ::testing::Test {
protected:
    ~StateSettingTest() override { SettableValues::ResetAll(); }

    StateSetting& Open(screenrig::ScreenRig& rig) {
        rig.Open("Setting");
        return rig.Popup<StateSetting>("Setting");
    }
    void Tap(screenrig::ScreenRig& rig, const std::string& button) {
        rig.Tap(ButtonNamed(rig.Popup<StateSetting>("Setting"), button));
    }
};

TEST_F(StateSettingTest, CopyBeforeTheIdIsKnownDoesNothing) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    StateSetting& setting = Open(rig);
    EXPECT_EQ(setting._textPlayerID->GetText(), "User ID: Not Set!");
    EXPECT_EQ(setting._textTapToCopy->GetText(), "");
    // A known text on the clipboard beforehand makes an unwanted copy visible: "User ID: Not Set!"
    // must not replace it.
    engine::Clipboard::SetText("before");
    Tap(rig, "ButtonCopy");
    EXPECT_EQ(engine::Clipboard::GetText(), "before");
    EXPECT_EQ(setting._textTapToCopy->GetText(), "");
}

TEST_F(StateSettingTest, CopyPutsTheWholeLineOnTheClipboardAndSaysSoForAWhile) {
    // Set before the rig exists, so the popup knows the id from its first opening.
    PlatformServices::values._pseudoId = "f00dcafe";
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    StateSetting& setting = Open(rig);
    EXPECT_EQ(setting._textTapToCopy->GetText(), "TAP TO COPY");
    Tap(rig, "ButtonCopy");
    // The label's full text is copied, prefix included, not the bare id.
    EXPECT_EQ(engine::Clipboard::GetText(), "User ID: f00dcafe");
    EXPECT_EQ(setting._textTapToCopy->GetText(), "COPIED!");
    // The two steps bracket the end of the notice: first 0.2 seconds before it, then 0.1 seconds
    // after it.
    rig.StepSeconds(StateSetting::COPIED_SECONDS - 0.2);
    EXPECT_EQ(setting._textTapToCopy->GetText(), "COPIED!");
    rig.StepSeconds(0.3);
    EXPECT_EQ(setting._textTapToCopy->GetText(), "TAP TO COPY");
}

TEST_F(StateSettingTest, TheInstanceIdIsAskedBeforeTheFirstFrameAndKeptOnTheMainThread) {
    StateSetting::InstanceIdAnswer pending;
    // The request is only stored, not answered, which lets the test decide when the answer
    // arrives. The variable is captured by reference and so is declared ahead of the rig that
    // fills it.
    PlatformServices::values.RequestAnalyticsInstanceId = [&pending](StateSetting::InstanceIdAnswer answer) {
        pending = std::move(answer);
    };
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    // Building the rig has already made the request; no frame has run and the popup hasn't been
    // opened.
    ASSERT_TRUE(pending);
    pending(std::string("a1b2"));
    // The answer has come in but the id is unchanged. It is applied during the next frame, so a
    // reply arriving on another thread doesn't write the value from there.
    EXPECT_EQ(PlatformServices::values._pseudoId, "");
    rig.Step();
    EXPECT_EQ(PlatformServices::values._pseudoId, "a1b2");
    EXPECT_EQ(Open(rig)._textPlayerID->GetText(), "User ID: a1b2");

    test::LogCapture log;
    // Asks a second time by hand, which replaces the stored callback with a new one.
    StateSetting::GetAnalyticsInstanceId();
    // An empty answer stands for a failed request. It is reported as a warning and must not wipe
    // out the id already known.
    pending(std::nullopt);
    rig.Step();
    EXPECT_TRUE(Logged(log, "GetAnalyticsInstanceIdAsync failed"));
    EXPECT_EQ(PlatformServices::values._pseudoId, "a1b2");
}

TEST_F(StateSettingTest, TheLinksOpenTheMailTheStoreAndTheOtherGames) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    Open(rig);
    // The links are observed through the warnings that opening them writes, so the capture starts
    // before the first tap.
    test::LogCapture log;
    Tap(rig, "ButtonMail");
    Tap(rig, "ButtonMoreGames");
    Tap(rig, "ButtonRating");
    // The subject has to arrive already encoded for a URL, with %20 in place of each space.
    EXPECT_TRUE(
        Logged(log, "mailto:" + std::string(Constant::SUPPORT_MAIL) + "?subject=Brimvale%20-%20Feedback&body="));
    EXPECT_TRUE(Logged(log, std::string(Constant::MORE_GAMES_LINK)));
    EXPECT_TRUE(Logged(log, "details?id=" + std::string(Constant::APP_ID)));
    // The default of 0 covers a key that was never written, so 1 can only come from the rating
    // button.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate", 0), 1);
}

TEST_F(StateSettingTest, TheLeaderboardKeepsTheAppOpenAdAway) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    Open(rig);
    Tap(rig, "ButtonLeaderboard");
    EXPECT_FALSE(VUzizuzezo::Ads::SessionFlag::values.Enable);
}

TEST_F(StateSettingTest, TheSwitchesFlipTheirSettings) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    Open(rig);
    Tap(rig, "ButtonMusic");
    Tap(rig, "ButtonSound");
    Tap(rig, "ButtonVibrate");
    // One tap each, with music ending on and the other two off: the expectations rest on a fresh
    // profile having music off and sound and vibration on.
    EXPECT_TRUE(GameData::GetIsMusic());
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_FALSE(GameData::GetIsVibrate());
}

TEST_F(StateSettingTest, OpeningShowsSwitchesChangedWhileItWasClosed) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    // Changed after the popup was built but before it opens, so the switches must read the profile
    // again on opening. Vibration is left alone and keeps its starting value.
    GameData::SetIsMusic(true);
    GameData::SetIsSound(false);
    StateSetting& setting = Open(rig);
    std::vector<bool> shown;
    // The result follows the order of the children, so moving the rows in the popup changes the
    // expected list too.
    for (ToggleButton* toggle : setting.GetGameObject().GetComponentsInChildren<ToggleButton>(true)) {
        shown.push_back(toggle->ShowsOn());
    }
    // Music, sound, vibration.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
}

TEST_F(StateSettingTest, TheBackKeyLeavesItOpenAndTheCrossClosesIt) {
    screenrig::ScreenRig rig({&ScreenBuilders::AddOptionPopups});
    Open(rig);
    // Time is stepped after the key as well, so a close that merely started late would still be
    // noticed.
    rig.Back();
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "Setting");
    Tap(rig, "Close");
    rig.StepSeconds(screenrig::ScreenRig::SETTLE);
    EXPECT_EQ(rig.Top(), "");
}

}  // namespace
