/*
 * Decides for each overlapping pair whether to run Bullet's full narrowphase or just refresh the
 * contacts it already has. Bullet calls NearCallback per pair; Cached compares the step stored in
 * the pair with the steps stamped on both objects by MarkMoved. BeginStep has to advance the
 * counter before each narrowphase for these comparisons to hold.
 */
#include "engine/physics/CachingDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace engine {

CachingDispatcher::CachingDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&CachingDispatcher::NearCallback);
}

bool CachingDispatcher::Beyond(const btTransform& pose, const btTransform& anchor) {
    if ((pose.getOrigin() - anchor.getOrigin()).length2() > ANCHOR_DISTANCE * ANCHOR_DISTANCE) return true;
    // Two unit quaternions an angle t apart differ by 2 sin(t / 4) in length (either sign).
    const btQuaternion q = pose.getRotation();
    const btQuaternion r = anchor.getRotation();
    const btScalar apart = std::min((q - r).length2(), (q + r).length2());
    // For small angles 2 sin(t / 4) is about t / 2, so 0.002 radians gives a limit of 0.001.
    const btScalar limit = ANCHOR_ANGLE * 0.5f;
    return apart > limit * limit;
}

void CachingDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<CachingDispatcher&>(dispatcher);
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!self.needsCollision(&a, &b)) return;
    if (self.Cached(pair, a, b)) {
        self.Refresh(pair);
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
    // Bullet zeroes this field for a new pair and leaves it alone after.
    pair.m_internalTmpValue = self.step_;
}

bool CachingDispatcher::Cached(const btBroadphasePair& pair, const btCollisionObject& a,
                               const btCollisionObject& b) const {
    const int tested = pair.m_internalTmpValue;
    // A pair tested in step 7 stores 7. Marking an object then stamps 8, which forces a full test
    // in step 8; that stores 8, and step 9 can use the cache again. Step 0 never counts as tested.
    return pair.m_algorithm && tested > 0 && a.getUserIndex3() <= tested && b.getUserIndex3() <= tested;
}

void CachingDispatcher::Refresh(const btBroadphasePair& pair) {
    // Bullet appends to this array, so it is emptied first; its memory is kept for the next pair.
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        btPersistentManifold& manifold = *manifolds_[i];
        // Recomputes each point's distance from the current poses and drops points that have
        // drifted too far apart.
        manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(), manifold.getBody1()->getWorldTransform());
    }
}

}  // namespace engine
