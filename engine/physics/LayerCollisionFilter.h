// The broadphase filter: which pairs of collision objects Bullet may consider at all, from the
// layer collision matrix and the body kinds (see body_flags::PairWanted).
#pragma once

#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class LayerCollisionFilter : public btOverlapFilterCallback {
public:
    static constexpr int LAYER_COUNT = 32;

    LayerCollisionFilter() { masks_.fill(~0u); }

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return (masks_[Index(a)] & (1u << Index(b))) != 0; }
    std::uint32_t MaskOf(int layer) const { return masks_[Index(layer)]; }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer & (LAYER_COUNT - 1)); }

    std::array<std::uint32_t, LAYER_COUNT> masks_{};
};

}  // namespace engine
