// One coin row of the coin shop: the amount of coins it gives.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopPack : public engine::Component {
public:
    // Scene references.
    engine::Text* Coin = nullptr;
    // The row's take button.
    engine::Button* Buy = nullptr;

    void UpdateUI(int coin);
};
