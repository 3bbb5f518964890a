// A themed image: it shows its default sprite, or the sprite of the seasonal theme while the
// decoration switch is on. An image whose sprite for the chosen theme is missing is hidden.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class UITheme : public engine::Component {
public:
    static constexpr int THEME_DEFAULT = 0;
    static constexpr int THEME_1 = 1;

    engine::Ref<engine::Image> _image;
    std::shared_ptr<const engine::Sprite> _spriteThemeDefault;
    std::shared_ptr<const engine::Sprite> _spriteTheme1;

    // THEME_DEFAULT or THEME_1; any other index changes nothing.
    void SetTheme(int themeIndex);
};
