/*
 * Keeps sprites and sheets in the running engine's resource registry and holds no state of its
 * own. A sheet is only a list of names: a lookup by index turns the number into a name and then
 * goes through the lookup by name, so a replaced sprite is found under its old index too.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceRegistry.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {
namespace {

ResourceRegistry& Resources() { return Engine::Current().Resources(); }

// Null when the sheet does not exist and `create` is false. Register passes true and appends to
// the returned object after it was added, so that object must be the one the registry keeps.
std::shared_ptr<SpriteSheet> SheetOf(const std::string& sheet, bool create) {
    // Looking into the sprite folder first lets its loader register what it holds.
    Resources().Load<Sprite>(SpriteRegistry::SPRITE_FOLDER);
    std::string path = std::string(SpriteRegistry::SHEET_FOLDER) + sheet;
    std::shared_ptr<SpriteSheet> found = Resources().Load<SpriteSheet>(path);
    if (found || !create) return found;
    auto made = std::make_shared<SpriteSheet>();
    Resources().Add<SpriteSheet>(path, made);
    return made;
}

}  // namespace

void SpriteRegistry::Register(std::shared_ptr<Sprite> sprite, const std::string& sheet) {
    if (!sprite || sprite->Name().empty()) {
        Log::Warning("SpriteRegistry: a sprite needs a name");
        return;
    }
    // Copied first, because the sprite is moved from on the next line and the sheet still needs
    // the name.
    std::string name = sprite->Name();
    Resources().Add<Sprite>(SPRITE_FOLDER + name, std::move(sprite));
    if (sheet.empty()) return;
    std::shared_ptr<SpriteSheet> entries = SheetOf(sheet, true);
    // A name already listed keeps its place, so registering a sprite again shifts no index.
    if (std::find(entries->names.begin(), entries->names.end(), name) == entries->names.end()) {
        entries->names.push_back(name);
    }
}

std::shared_ptr<Sprite> SpriteRegistry::Find(const std::string& name) {
    return Resources().Load<Sprite>(SPRITE_FOLDER + name);
}

std::shared_ptr<Sprite> SpriteRegistry::FindByIndex(int index, const std::string& sheet) {
    std::shared_ptr<SpriteSheet> entries = SheetOf(sheet, false);
    if (!entries || index < 0 || index >= static_cast<int>(entries->names.size())) return nullptr;
    return Find(entries->names[static_cast<std::size_t>(index)]);
}

int SpriteRegistry::IndexOf(const std::string& name, const std::string& sheet) {
    std::shared_ptr<SpriteSheet> entries = SheetOf(sheet, false);
    if (!entries) return -1;
    auto it = std::find(entries->names.begin(), entries->names.end(), name);
    return it == entries->names.end() ? -1 : static_cast<int>(it - entries->names.begin());
}

}  // namespace engine
