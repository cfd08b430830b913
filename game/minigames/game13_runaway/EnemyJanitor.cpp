/*
 * One castle soldier's part in the final fight, played on FinalRoad's orders: GoToFight walks it
 * out and raises IsReady, Fight starts the attack loop, Die ends it. FinalRoad polls IsReady
 * before the fight begins, so the walk has to end even if the spot is not reached. Nothing here
 * decides who falls; FinalRoad picks the moment.
 */
#include "game/minigames/game13_runaway/EnemyJanitor.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game13_runaway/FinalRoad.h"

namespace Game13 {

using engine::Vector3;

Plinkar::SoldierMovement* EnemyJanitor::Movement() const {
    Plinkar::Soldier* s = soldier.get();
    return s ? s->Movement().get() : nullptr;
}

void EnemyJanitor::Start() {
    if (GameMaster* master = GameMaster::I()) master->OnGameOver.Add(this, &EnemyJanitor::OnGameOver);
}

void EnemyJanitor::OnGameOver() {
    if (Plinkar::SoldierMovement* movement = Movement()) movement->KnifeIdleAnim();
}

void EnemyJanitor::GoToFight(Vector3 destination) {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(IE_GoToFight(destination));
}

engine::Routine EnemyJanitor::IE_GoToFight(Vector3 destination) {
    engine::Transform* t = transform();
    // Aims at the soldier's own height, so it turns without tilting.
    t->LookAt({destination.x, t->position().y, destination.z});
    if (Plinkar::SoldierMovement* movement = Movement()) movement->KnifeRunAnim();
    float walked = 0.f;
    for (;;) {
        const float step = moveSpeed * engine::Time::deltaTime();
        // Stops when less than one step remains or time runs out. `walked` adds up seconds, not
        // distance, so kMaxWalk allows 2 s, about 10 units at the default speed.
        if (engine::Vec3::Distance(t->position(), destination) < step || walked >= kMaxWalk) break;
        t->SetPosition(engine::Vec3::MoveTowards(t->position(), destination, step));
        walked += engine::Time::deltaTime();
        co_await engine::Wait::NextFrame();
    }
    FinalRoad* road = FinalRoad::I();
    if (engine::Transform* facing = road ? road->pointMembers.get() : nullptr) {
        Vector3 to = facing->position() - t->position();
        to.y = 0;
        // A direction of almost no length gives no usable rotation, so a soldier standing on the
        // point keeps its facing.
        if (glm::dot(to, to) > 1e-10f) engine::Tween::Rotate(t, engine::Quat::LookRotation(to), kTurnTime);
    }
    if (Plinkar::SoldierMovement* movement = Movement()) movement->KnifeIdleAnim();
    // Raised while the 0.2 s turn may still be running; the fight does not wait for it.
    IsReady = true;
}

void EnemyJanitor::Fight() {
    if (Plinkar::SoldierMovement* movement = Movement()) movement->KnifeAttackLoopAnim();
}

void EnemyJanitor::Die() {
    // Ends a walk still under way, which would otherwise keep moving the fallen soldier.
    StopAllCoroutines();
    if (Plinkar::Soldier* s = soldier.get()) s->Die();
    if (Plinkar::SoldierMovement* movement = Movement()) movement->AddForce(-transform()->forward() * 1.f);
    if (engine::Collider* collider = bodyCol.get()) collider->SetEnabled(false);
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
}

}  // namespace Game13
