/*
 * Plays a member's part in the final fight: the walk to its spot, the slaps, the death and the
 * winning pose. MembersManager gives the destination through GoToLastFight and polls
 * IsReadyLastFight, which the walking routine raises at its end. Death is passed to the Member on
 * the same object, which deals with the crowd lists.
 */
#include "game/minigames/game13_runaway/MemberFighting.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game13_runaway/FinalRoad.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/shell/characters/CharacterMovement.h"

namespace Game13 {

using engine::Vector3;

Plinkar::CharacterMovement* MemberFighting::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void MemberFighting::Start() {
    if (GameMaster* master = GameMaster::I()) master->OnGameWin.Add(this, &MemberFighting::OnGameWin);
}

void MemberFighting::OnGameWin() {
    if (IsDied) return;
    if (engine::Transform* t = Body.get()) engine::Tween::Rotate(t, Vector3{0, -180, 0}, 0.2f);
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
}

void MemberFighting::GoToLastFight(Vector3 destination) {
    if (!gameObject()->activeInHierarchy()) return;
    // A second order (a member joining while the orders go out) replaces the first.
    StopCoroutine(_walk);
    // Cleared before the walk starts, so the manager cannot take readiness from an earlier walk
    // for this one.
    IsReadyLastFight = false;
    _walk = StartCoroutine(IE_GoToLastFight(destination));
}

engine::Routine MemberFighting::IE_GoToLastFight(Vector3 destination) {
    engine::Transform* t = Body ? Body.get() : transform();
    // Looking at a point on its own height keeps the body upright.
    t->LookAt({destination.x, t->position().y, destination.z});
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomRunAnim(1.f, 0.f);
    float walked = 0.f;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        // The stopping distance grows with the frame time: 0.1 at 0.02 s, against a step of 0.17.
        // The walk also ends after 2 seconds, about 17 units, so a far or blocked destination
        // cannot hold up the fight.
        if (engine::Vec3::Distance(t->position(), destination) < kStopSpeed * dt || walked >= kMaxWalk) break;
        t->SetPosition(engine::Vec3::MoveTowards(t->position(), destination, kWalkSpeed * dt));
        walked += dt;
        co_await engine::Wait::NextFrame();
    }
    FinalRoad* road = FinalRoad::I();
    if (engine::Transform* facing = road ? road->pointJanitors.get() : nullptr) {
        Vector3 to = facing->position() - t->position();
        to.y = 0;
        // A fighter standing right on the point has no direction to turn to and keeps its heading.
        if (glm::dot(to, to) > 1e-10f) engine::Tween::Rotate(t, engine::Quat::LookRotation(to), 0.2f);
    }
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomIdleAnim();
    // Set after a timed-out walk too, since the fight waits for all fighters.
    IsReadyLastFight = true;
}

void MemberFighting::PlayRandomFight() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->SlapLoopAnim();
}

void MemberFighting::Die() {
    IsDied = true;
    Member* member = gameObject()->GetComponent<Member>();
    if (!member) return;
    if (!member->IsImmortal) {
        member->Die();
    } else if (MembersManager* manager = MembersManager::I()) {
        // It survives, but it has left the crowd: an empty crowd still loses.
        manager->CheckOutOfMember();
    }
}

}  // namespace Game13
