#pragma once

// The Bullet objects behind a PhysicsWorld. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet combines two materials through global callbacks: ours while a world exists, Bullet's after.
void InstallMaterialCombiners(bool ours);

// Whether two of our Bullet objects may touch: never static with static or two parts of one body,
// never two solids of which neither is dynamic, and (when asked) only on layers that collide.
bool PairWanted(const PhysicsWorld& world, const btCollisionObject* a, const btCollisionObject* b, bool checkLayers);

class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    // Like Bullet's, but a pair our rules turned off loses its old contact points, which the solver
    // would otherwise go on using.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

private:
    const PhysicsWorld& world_;
    bool wanted_ = false;  // set while the near callback dispatches a pair it has already checked
};

class BroadphaseFilter : public btOverlapFilterCallback {
public:
    explicit BroadphaseFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    const PhysicsWorld& world_;
};

struct PhysicsWorld::Native {
    explicit Native(const PhysicsWorld& owner)
        : dispatcher(&config, owner), filter(owner), world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity(btVector3(0, PhysicsWorld::kDefaultGravity.y, 0));
        world.setForceUpdateAllAabbs(false);
        dispatcher.setNearCallback(&Dispatcher::NearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }
    ~Native() {
        // Anything the components did not take out (they normally do) goes before the world.
        for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    BroadphaseFilter filter;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btEmptyShape empty;
};

}  // namespace engine
