/*
 * Picks an image's sprite by theme index, leaving the image untouched for an unknown index.
 */
#include "game/screens/UITheme.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

void UITheme::SetTheme(int themeIndex) {
    if (themeIndex != THEME_DEFAULT && themeIndex != THEME_1) return;
    if (!_image) return;
    const std::shared_ptr<const engine::Sprite>& sprite = themeIndex == THEME_1 ? _spriteTheme1 : _spriteThemeDefault;
    if (!sprite) {
        _image->SetEnabled(false);
        return;
    }
    // An earlier theme without a sprite may have disabled the image.
    _image->SetEnabled(true);
    _image->SetSprite(sprite);
}
