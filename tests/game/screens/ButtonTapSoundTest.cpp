// ButtonTapSound gives any object the click sound and the haptic through its event trigger.
#include "game/screens/ButtonTapSound.h"

#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/screens/ButtonStage.h"

namespace {

using buttonstage::ButtonStage;

// Puts a ButtonTapSound on a plain image and counts the sounds and haptics that a pointer press
// produces. The component works through an event trigger on the same object, and the tests cover
// both a trigger it has to supply and one already present.
TEST(ButtonTapSoundTest, APointerDownOnAnyObjectSoundsAndTapsByItsFlags) {
    struct Case {
        bool sound;
        bool vibrate;
        bool vibrationSwitch;
        int sounds;
        int haptics;
    };
    const Case cases[] = {
        {true, true, true, 1, 1},
        {true, true, false, 1, 0},
        {false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        // A new stage per case starts with an empty haptic record. The second row still expects
        // one sound, since the vibration switch affects only the haptic.
        ButtonStage stage;
        auto& tap = stage.Add<ButtonTapSound>("Card");
        ASSERT_NE(tap.GetComponent<engine::EventTrigger>(), nullptr);
        tap.playSoundByDefault = c.sound;
        tap.vibrateByDefault = c.vibrate;
        GameData::SetIsViBrate(c.vibrationSwitch);
        stage.Step();
        stage.Down();
        EXPECT_EQ(stage.Played("Button2"), c.sounds);
        EXPECT_EQ(stage.Haptics(), c.haptics);
        stage.Up();
    }
}

TEST(ButtonTapSoundTest, UsesTheTriggerAlreadyThereAndLeavesItQuietOnceGone) {
    ButtonStage stage;
    auto& trigger = stage.Add<engine::EventTrigger>("Card");
    auto& tap = trigger.GetGameObject().AddComponent<ButtonTapSound>();
    EXPECT_EQ(trigger.GetGameObject().GetComponents<engine::EventTrigger>().size(), 1u);
    stage.Step();
    // The trigger outlives the component, so a handler left registered on it would still run on
    // the tap.
    engine::Destroy(tap);
    stage.Step();
    stage.Tap();
    EXPECT_EQ(stage.Played("Button2"), 0);
}

}  // namespace
