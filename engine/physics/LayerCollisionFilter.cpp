/*
 * Decides which object pairs reach Bullet's narrower tests, from the flags in each object's user
 * index 2 and one 32-bit mask per layer.
 */
#include "engine/physics/LayerCollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/BodyFlags.h"

namespace engine {

bool LayerCollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    int flagsA = a->getUserIndex2();
    return body_flags::PairWanted(flagsA, b->getUserIndex2(), masks_[Index(body_flags::Layer(flagsA))]);
}

// Writes both rows to keep the matrix symmetric, since the filter reads only the first object's
// row. Index wraps layers, so 33 acts as 1.
void LayerCollisionFilter::SetLayersCollide(int a, int b, bool collide) {
    auto set = [collide](std::uint32_t& mask, int layer) {
        std::uint32_t bit = 1u << Index(layer);
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(masks_[Index(a)], b);
    set(masks_[Index(b)], a);
}

}  // namespace engine
