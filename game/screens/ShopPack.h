// One coin row of the coin shop: the amount of coins it gives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopPack : public engine::Component {
public:
    // Scene references.
    engine::Ref<engine::Text> Coin;
    // The row's take button.
    engine::Ref<engine::Button> Buy;

    void UpdateUI(int coin);
};
