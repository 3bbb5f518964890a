// The screen tour's reading of buttons: words read whatever their case, punctuation and
// spacing, and the labels the tour looks for on each screen are what that screen's buttons,
// as the game builds them, show.
#include "app/bot/ScreenTour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/ScreenPlayer.h"
#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/ScreenNames.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SettableValues.h"
#include "game/screens/GameState.h"
#include "game/screens/StateManager.h"
#include "support/LogCapture.h"

namespace {

// One label as a button shows it and the words expected once it is read.
struct Reading {
    const char* shown;
    const char* read;
};

TEST(ScreenTourTest, WordsReadAlikeWhateverTheirCasePunctuationAndSpacing) {
    // Letters are lowered and runs of spaces become one, with none left at either end. An
    // apostrophe goes without leaving a gap, so TIME'S gives times, while an underscore parts
    // words as a space does. A label of punctuation alone reads as empty.
    for (const Reading& reading : std::vector<Reading>{{"No, thanks", "no thanks"},
                                                       {"NO THANKS", "no thanks"},
                                                       {"  no   thanks.  ", "no thanks"},
                                                       {"HOME", "home"},
                                                       {"TIME'S UP!", "times up"},
                                                       {"chest_star_open", "chest star open"},
                                                       {"x2", "x2"},
                                                       {"...", ""}}) {
        EXPECT_EQ(brimvale::ScreenPlayer::Read(reading.shown), reading.read) << reading.shown;
    }
}

// Every label a button of the screen shows, hidden parts included.
std::set<std::string> ButtonLabels(const GameState& screen) {
    // A set, so a label shown by several buttons counts once. The labels go in just as LabelsOf
    // gives them, while the test below looks them up in the form Read gives, so the two must agree
    // for a label to be found.
    std::set<std::string> labels;
    for (const engine::Button* button : screen.GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
        for (const std::string& label : brimvale::ScreenPlayer::LabelsOf(*button)) labels.insert(label);
    }
    return labels;
}

TEST(ScreenTourTest, TheLabelsTheTourLooksForAreOnTheButtonsOfTheScreensAsBuilt) {
    engine::HeadlessHarness harness;
    test::LogCapture log;
    // Comes before the scene is loaded, so that it is built from the reset values and not from
    // what an earlier test set.
    SettableValues::ResetAll();
    // The scene is loaded by name, so it has to be registered first.
    GameScene::Register(harness.GetEngine().Scenes());
    harness.GetEngine().Scenes().LoadScene(GameScene::NAME);
    const StateManager& screens = *StateManager::I();
    // States and popups go into one list, since the checks below are the same for both.
    std::vector<std::string_view> names(ScreenNames::STATES.begin(), ScreenNames::STATES.end());
    names.insert(names.end(), ScreenNames::POPUPS.begin(), ScreenNames::POPUPS.end());
    for (std::string_view name : names) {
        const std::vector<std::string>& wanted = brimvale::ScreenTour::LabelsFor(std::string(name));
        // A screen without labels to look for is passed over before the lookup, so it need not
        // exist in the scene.
        if (wanted.empty()) continue;
        const GameState* screen = screens.FindStateByName(name);
        // A name is tried as a state first and as a popup second. One that is neither ends the
        // test here, before the pointer is used.
        if (!screen) screen = screens.FindPopupByName(name);
        ASSERT_NE(screen, nullptr) << name;
        const std::set<std::string> shown = ButtonLabels(*screen);
        // Only for the failure messages, which then list what the screen really shows.
        std::string all;
        for (const std::string& label : shown) all += " [" + label + "]";
        // One label found is enough here, so the others may be missing from the screen without
        // failing this check.
        const bool any = std::any_of(wanted.begin(), wanted.end(), [&shown](const std::string& label) {
            return shown.contains(brimvale::ScreenPlayer::Read(label));
        });
        EXPECT_TRUE(any) << name << " shows" << all;
        // At the end of a lost level every label is needed: no thanks, then home.
        if (name != ScreenNames::TIME_UP && name != ScreenNames::FAIL) continue;
        for (const std::string& label : wanted) {
            EXPECT_TRUE(shown.contains(brimvale::ScreenPlayer::Read(label))) << label << " on " << name << ":" << all;
        }
    }
}

}  // namespace
