// One bundle row of the coin shop: its name, its coins and the count of each of the four
// boosters it holds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopBundle : public engine::Component {
public:
    // Scene references; a row without boosters leaves theirs unset.
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Coin;
    engine::Ref<engine::Text> Hint;
    engine::Ref<engine::Text> Freeze;
    engine::Ref<engine::Text> Magnet;
    engine::Ref<engine::Text> ExtraTime;
    // The row's take button.
    engine::Ref<engine::Button> Buy;

    // Hints and magnets read "x" + hint, freezes and extra times "x" + freeze.
    void UpdateUI(int coin, int hint, int freeze);
};
