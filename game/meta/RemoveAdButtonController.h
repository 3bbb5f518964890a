// Keeps only one of the no-ads offer buttons active: the one of the screen in front, and none
// once the no-ads entitlement is held (there is nothing left to sell).
#pragma once

#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"

namespace engine {
class GameObject;
}  // namespace engine

class RemoveAdButtonController : public SingletonMono<RemoveAdButtonController> {
public:
    // Each optional.
    engine::Ref<engine::GameObject> removeHome;
    engine::Ref<engine::GameObject> removeShop;
    engine::Ref<engine::GameObject> removeShopSpecial;
    engine::Ref<engine::GameObject> removeSpecialState;
    engine::Ref<engine::GameObject> specialShop;
    engine::Ref<engine::GameObject> specialSpecialState;

    void EnterHome();
    void OnOpenShop();
    void OnOpenSpecialOffer();
};
