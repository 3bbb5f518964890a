// The sprites of the running engine, kept in its resource registry: each sprite at
// "Sprites/<name>", and each sprite sheet (the index order rich text uses) at
// "SpriteSheets/<sheet>". Content may fill "Sprites/" with a folder loader; it runs the first
// time a sprite is looked up. A sprite's index is its position in its sheet, that is the order
// in which it was first registered there; sprites registered with the default sheet are the
// ones <sprite index=N> finds unless a text names another sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRegistry {
public:
    static constexpr const char* SPRITE_FOLDER = "Sprites/";
    static constexpr const char* SHEET_FOLDER = "SpriteSheets/";
    static constexpr const char* DEFAULT_SHEET = "Default";

    // Adds or replaces the sprite of its name, appended to `sheet` (empty: no sheet) unless it
    // is in it already.
    static void Register(std::shared_ptr<Sprite> sprite, const std::string& sheet = DEFAULT_SHEET);
    // Null when there is no such sprite.
    static std::shared_ptr<Sprite> Find(const std::string& name);
    static std::shared_ptr<Sprite> FindByIndex(int index, const std::string& sheet = DEFAULT_SHEET);
    // -1 when the sprite is not in the sheet.
    static int IndexOf(const std::string& name, const std::string& sheet = DEFAULT_SHEET);
};

}  // namespace engine
