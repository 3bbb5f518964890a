// The Bullet world a PhysicsWorld steps: Bullet's discrete world with one hook, run in each
// step after contacts are found and before islands are built. The engine wakes resting bodies
// there, so a body disturbed by a neighbour takes part in the very step that disturbed it.
#pragma once

#include <functional>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

class SettlingWorld : public btDiscreteDynamicsWorld {
public:
    SettlingWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration, std::function<void()> beforeIslands);

protected:
    void calculateSimulationIslands() override;

private:
    std::function<void()> beforeIslands_;
};

}  // namespace engine
