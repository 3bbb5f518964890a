// One bundle row of the coin shop: its name, its coins and the count of each of the four
// boosters it holds.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopBundle : public engine::Component {
public:
    // Scene references; a row without boosters leaves theirs unset.
    engine::Text* Name = nullptr;
    engine::Text* Coin = nullptr;
    engine::Text* Hint = nullptr;
    engine::Text* Freeze = nullptr;
    engine::Text* Magnet = nullptr;
    engine::Text* ExtraTime = nullptr;
    // The row's take button.
    engine::Button* Buy = nullptr;

    // Hints and magnets read "x" + hint, freezes and extra times "x" + freeze.
    void UpdateUI(int coin, int hint, int freeze);
};
