/*
 * Runs a caller-supplied hook just before Bullet groups bodies into simulation islands, then hands
 * over to Bullet's own island pass.
 */
#include "engine/physics/SettlingWorld.h"

#include <utility>

namespace engine {

SettlingWorld::SettlingWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration,
                             std::function<void()> beforeIslands)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration),
      beforeIslands_(std::move(beforeIslands)) {}

void SettlingWorld::calculateSimulationIslands() {
    // The hook is optional, and calling an empty std::function would throw.
    if (beforeIslands_) beforeIslands_();
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

}  // namespace engine
