// Bullet's collision dispatcher, keeping a pair's contacts without a new narrowphase while
// neither object has moved noticeably since the pair was last tested. A settling heap is full
// of bodies that barely move (awake, waiting to rest, or leaning on resting ones): their
// contact points are only refreshed to the current poses, which keeps every distance exact;
// only new points are not looked for until one of the two has moved ANCHOR_DISTANCE or turned
// ANCHOR_ANGLE.
//
// Each object's third user index holds the step in which it last moved that far (see
// MarkMoved); a pair remembers the step it was last tested in.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <LinearMath/btAlignedObjectArray.h>

class btPersistentManifold;

namespace engine {

class CachingDispatcher : public btCollisionDispatcher {
public:
    // Far inside Bullet's collision margin (0.04), which keeps the shapes apart.
    static constexpr float ANCHOR_DISTANCE = 0.001f;
    static constexpr float ANCHOR_ANGLE = 0.002f;

    explicit CachingDispatcher(btCollisionConfiguration* configuration);

    // Starts the next step's narrowphase.
    void BeginStep() { ++step_; }
    // The object moved (or changed shape) since the last test of its pairs: they are tested
    // again in the coming step.
    void MarkMoved(btCollisionObject& object) const { object.setUserIndex3(step_ + 1); }
    // Whether `pose` lies too far from the anchor pose for cached contacts to stand.
    static bool Beyond(const btTransform& pose, const btTransform& anchor);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    bool Cached(const btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b) const;
    void Refresh(const btBroadphasePair& pair);

    int step_ = 0;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
};

}  // namespace engine
