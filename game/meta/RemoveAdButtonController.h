// Keeps only one of the no-ads offer buttons active: the one of the screen in front, and none
// once the no-ads entitlement is held (there is nothing left to sell).
#pragma once

#include "game/core/SingletonMono.h"

namespace engine {
class GameObject;
}  // namespace engine

class RemoveAdButtonController : public SingletonMono<RemoveAdButtonController> {
public:
    // Each optional.
    engine::GameObject* removeHome = nullptr;
    engine::GameObject* removeShop = nullptr;
    engine::GameObject* removeShopSpecial = nullptr;
    engine::GameObject* removeSpecialState = nullptr;
    engine::GameObject* specialShop = nullptr;
    engine::GameObject* specialSpecialState = nullptr;

    void EnterHome();
    void OnOpenShop();
    void OnOpenSpecialOffer();
};
