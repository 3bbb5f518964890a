// A themed image: the sprite of the chosen theme, hidden when that theme has none, and no
// change for an unknown theme.
#include "game/screens/UITheme.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

// Checks how UITheme picks an image's sprite from the theme number passed to SetTheme. Each test
// wires an Image and the theme sprites into the component by hand, then calls SetTheme and reads
// back the image's enabled flag and sprite. A known theme with no sprite disables the image, while
// an unknown number leaves both flag and sprite alone.
std::shared_ptr<engine::Sprite> MakeSprite(const char* name) { return engine::Sprite::FromIcon(name, {}); }

TEST(UIThemeTest, ShowsTheChosenThemesSpriteOrHidesTheImage) {
    engine::HeadlessHarness harness;
    const auto plain = MakeSprite("plain");
    const auto festive = MakeSprite("festive");
    const auto before = MakeSprite("before");
    struct Case {
        const char* name;
        bool hasDefault;
        bool hasTheme;
        int theme;
        bool enabled;
        // Compared only when the image is expected to stay enabled, so the hidden cases leave it
        // null.
        std::shared_ptr<engine::Sprite> shown;
    };
    const Case cases[] = {
        {"default theme", true, true, UITheme::THEME_DEFAULT, true, plain},
        {"theme 1", true, true, UITheme::THEME_1, true, festive},
        {"theme 1 without its sprite", true, false, UITheme::THEME_1, false, nullptr},
        {"default without its sprite", false, true, UITheme::THEME_DEFAULT, false, nullptr},
        {"unknown theme leaves the image", true, true, 2, true, before},
        {"negative theme leaves the image", true, true, -1, true, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = engine::GameObject::Create(c.name);
        auto& image = object.AddComponent<engine::Image>();
        // Gives the image a sprite that belongs to neither theme. For theme 2 or -1 the image must
        // still hold it, which shows that SetTheme did not fall back to the default theme.
        image.SetSprite(before);
        auto& theme = object.AddComponent<UITheme>();
        theme._image = &image;
        theme._spriteThemeDefault = c.hasDefault ? plain : nullptr;
        theme._spriteTheme1 = c.hasTheme ? festive : nullptr;
        theme.SetTheme(c.theme);
        EXPECT_EQ(image.Enabled(), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(image.GetSprite(), c.shown);
        }
    }
}

TEST(UIThemeTest, ThemeCanBeSwitchedBackAndForth) {
    engine::HeadlessHarness harness;
    engine::GameObject& object = engine::GameObject::Create("Themed");
    auto& image = object.AddComponent<engine::Image>();
    auto& theme = object.AddComponent<UITheme>();
    theme._image = &image;
    theme._spriteThemeDefault = MakeSprite("plain");
    // _spriteTheme1 was never assigned, so this call hides the image. That sets up the real check:
    // going back to a theme that has a sprite must enable the image again, not just replace its
    // sprite.
    theme.SetTheme(UITheme::THEME_1);
    EXPECT_FALSE(image.Enabled());
    theme.SetTheme(UITheme::THEME_DEFAULT);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite(), theme._spriteThemeDefault);
}

}  // namespace
