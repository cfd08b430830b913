/*
 * Decides which pairs of Bullet objects may touch and how their materials mix. A pair passes
 * BroadphaseFilter when its bounds first overlap, then NearCallback at each dispatch, and both ask
 * PairWanted. Only the second looks at layers. Objects that do not carry the engine's tags fall
 * through to Bullet's own rules at every stage.
 */
#include "engine/physics/PhysicsNative.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/PhysicsAccess.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {
namespace {

// The user indices hold a combine mode only on tagged objects, so a pair with any other object
// takes Bullet's formula.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return btManifoldResult::calculateCombinedFriction(a, b);
    return PhysicsMaterial::Combine(a->getFriction(), static_cast<MaterialCombine>(a->getUserIndex2()),
                                    b->getFriction(), static_cast<MaterialCombine>(b->getUserIndex2()));
}

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return btManifoldResult::calculateCombinedRestitution(a, b);
    return PhysicsMaterial::Combine(a->getRestitution(), static_cast<MaterialCombine>(a->getUserIndex3()),
                                    b->getRestitution(), static_cast<MaterialCombine>(b->getUserIndex3()));
}

}  // namespace

// The two callbacks are process-wide globals, so this changes the mixing for every Bullet world in
// the process.
void InstallMaterialCombiners(bool ours) {
    gCalculateCombinedFrictionCallback = ours ? &CombineFriction : &btManifoldResult::calculateCombinedFriction;
    gCalculateCombinedRestitutionCallback =
        ours ? &CombineRestitution : &btManifoldResult::calculateCombinedRestitution;
}

bool PairWanted(const PhysicsWorld& world, const btCollisionObject* a, const btCollisionObject* b, bool checkLayers) {
    Rigidbody* ra = PhysicsAccess::OwnerBody(a);
    Rigidbody* rb = PhysicsAccess::OwnerBody(b);
    if (!ra && !rb) return false;  // static never meets static
    // Both are non-null here, since a lone null differs from the other side. A static collider
    // against a body therefore goes on to the tests below.
    if (ra == rb) return false;    // parts of one body
    const bool trigger = PhysicsAccess::IsTrigger(a) || PhysicsAccess::IsTrigger(b);
    // Two solids of which neither is dynamic neither push nor report.
    if (!trigger && !PhysicsAccess::IsDynamic(a) && !PhysicsAccess::IsDynamic(b)) return false;
    if (checkLayers && !world.LayersCollide(PhysicsAccess::Layer(a), PhysicsAccess::Layer(b))) return false;
    return true;
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // While wanted_ is set, PairWanted has just passed this pair, so it is not run twice. Calls
    // from elsewhere get the full check.
    if (!wanted_ && PhysicsAccess::IsOurs(a) && PhysicsAccess::IsOurs(b) && !PairWanted(world_, a, b, true))
        return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

void Dispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto& self = static_cast<Dispatcher&>(dispatcher);
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (PairWanted(self.world_, a, b, true) && a->checkCollideWith(b) && b->checkCollideWith(a)) {
        // The flag must cover just this call; left set, it would let later pairs skip the rules.
        self.wanted_ = true;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        self.wanted_ = false;
        return;
    }
    // A pair that was never dispatched has no algorithm yet, and so no contact points to clear.
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Bullet's usual group and mask test, which must hold in both directions.
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    // Layers can change at any time, so they are checked each step by the dispatcher instead.
    return PairWanted(world_, a, b, false);
}

}  // namespace engine
