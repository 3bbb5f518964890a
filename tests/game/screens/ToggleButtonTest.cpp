// The music, sound and vibration switches: a tap flips the player's switch and its icon, the
// music switches all follow one another, and switching vibration on gives a tap.
#include "game/screens/ToggleButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameData.h"
#include "game/screens/ButtonMusic.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ButtonStage.h"
#include "game/screens/ButtonVibrate.h"

namespace {

using buttonstage::ButtonStage;

// Checks the settings switches by building each one on a ButtonStage, stepping the stage, tapping,
// and comparing the stored GameData value with the sprite on the icon. AddSwitch does the wiring
// for every test, and ShowsOn reads the result back. The two sprites here are shared by all the
// switches, so a switch's state can be told by which sprite object its icon holds.
const std::shared_ptr<const engine::Sprite> ON = engine::Sprite::FromIcon("on", {});
const std::shared_ptr<const engine::Sprite> OFF = engine::Sprite::FromIcon("off", {});

// The default position is ButtonStage::ON, a point on the stage and not the sprite ON declared
// above. A test that adds several switches gives the others their own positions so that they don't
// overlap. The icon and sprites are assigned after AddComponent returns, so step the stage before
// reading the icon.
template <typename T>
T& AddSwitch(ButtonStage& stage, const std::string& name, engine::Vector2 at = ButtonStage::ON) {
    engine::RectTransform& rect = stage.Rect(name, at);
    rect.GetGameObject().AddComponent<engine::Button>();
    engine::Image& icon = stage.Child(rect.GetGameObject(), "Icon");
    icon.SetRaycastTarget(true);
    auto& toggle = rect.GetGameObject().AddComponent<T>();
    toggle.status = &icon;
    toggle.onSprite = ON;
    toggle.offSprite = OFF;
    return toggle;
}

// Compares pointers, not sprite contents: an icon with no sprite, or with another sprite made
// under the same name, counts as off.
bool ShowsOn(const ToggleButton& toggle) { return toggle.status->GetSprite() == ON; }

TEST(ToggleButtonTest, OnAFreshInstallSoundAndVibrationAreOnAndMusicOff) {
    ButtonStage stage;
    auto& music = AddSwitch<ButtonMusic>(stage, "Music", {200.0f, 960.0f});
    auto& sound = AddSwitch<ButtonSound>(stage, "Sound", {540.0f, 960.0f});
    auto& vibrate = AddSwitch<ButtonVibrate>(stage, "Vibrate", {880.0f, 960.0f});
    stage.Step();
    EXPECT_FALSE(ShowsOn(music));
    EXPECT_TRUE(ShowsOn(sound));
    EXPECT_TRUE(ShowsOn(vibrate));
}

TEST(ToggleButtonTest, ATapFlipsTheSwitchAndItsIcon) {
    struct Case {
        std::function<ToggleButton&(ButtonStage&)> add;
        std::function<bool()> read;
    };
    const Case cases[] = {
        {[](ButtonStage& s) -> ToggleButton& { return AddSwitch<ButtonMusic>(s, "Music"); }, &GameData::GetIsMusic},
        {[](ButtonStage& s) -> ToggleButton& { return AddSwitch<ButtonSound>(s, "Sound"); }, &GameData::GetIsSound},
        {[](ButtonStage& s) -> ToggleButton& { return AddSwitch<ButtonVibrate>(s, "Vibrate"); },
         &GameData::GetIsVibrate},
    };
    for (const Case& c : cases) {
        ButtonStage stage;
        ToggleButton& toggle = c.add(stage);
        stage.Step();
        // The starting value differs by switch: music starts off while sound and vibration start
        // on. Reading it first lets one body serve all three: music goes false, true, false and
        // sound goes true, false, true.
        const bool before = c.read();
        stage.Tap();
        EXPECT_EQ(c.read(), !before);
        EXPECT_EQ(ShowsOn(toggle), !before);
        stage.Tap();
        EXPECT_EQ(c.read(), before);
        EXPECT_EQ(ShowsOn(toggle), before);
    }
}

TEST(ToggleButtonTest, EveryMusicSwitchFollowsAndTurningMusicOnIsLogged) {
    ButtonStage stage;
    brimvale_test::RecordingMobileAnalytics& analytics = stage.InstallAnalytics();
    auto& tapped = AddSwitch<ButtonMusic>(stage, "Music");
    auto& elsewhere = AddSwitch<ButtonMusic>(stage, "OtherMusic", {540.0f, 1600.0f});
    stage.Step();
    stage.Tap();
    // Only the switch at the default position was tapped, so this one can show on only by
    // following the shared music setting.
    EXPECT_TRUE(ShowsOn(elsewhere));
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, "MUSIC_ON");
    stage.Tap();
    EXPECT_FALSE(ShowsOn(tapped));
    EXPECT_FALSE(ShowsOn(elsewhere));
    // Still one event after the second tap: turning music off logs nothing.
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST(ToggleButtonTest, SwitchingVibrationOnTapsOnceAndOffDoesNot) {
    ButtonStage stage;
    AddSwitch<ButtonVibrate>(stage, "Vibrate");
    stage.Step();
    stage.Tap();
    // Vibration starts on, so the first tap turns it off and must play nothing. The second turns
    // it back on, and the full list of played patterns must then be a single light impact.
    EXPECT_FALSE(GameData::GetIsVibrate());
    EXPECT_EQ(stage.Haptics(), 0);
    stage.Tap();
    EXPECT_EQ(stage.haptics.played, std::vector<sdk::HapticPattern>{sdk::HapticPattern::LightImpact});
}

}  // namespace
