/*
 * Watches a narrow view ahead while play is on and, once a fighter is inside it, takes one member
 * out of the crowd and starts the duel from both sides: this enemy runs at the victim, and the
 * victim is handed this enemy. isFoundMember latches at that moment, so one enemy claims at most
 * one member. ReceiveKnockBack ends the run and plays the death.
 */
#include "game/minigames/game13_runaway/EnemyFightForward.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/shell/characters/SoldierMovement.h"

namespace Game13 {

using engine::Vector3;

// Splits the view evenly about forward: the default 20 degrees gives -10 to 10. This happens once,
// so changing detectAngle later has no effect.
void EnemyFightForward::Awake() {
    negativeAngle = -detectAngle / 2.f;
    positiveAngle = detectAngle / 2.f;
    Body = transform();
}

void EnemyFightForward::Start() {
    membersManager = MembersManager::I();
}

void EnemyFightForward::Update() {
    if (isFoundMember) return;
    const PlayerController* player = PlayerController::I();
    if (!player || !player->IsActive) return;
    DetectMember();
}

// Both limits count as inside. With the defaults a fighter 2.9 away and 8 degrees to either side
// is seen; one at 12 degrees, or 3.1 away, is not.
bool EnemyFightForward::CheckInFieldOfView(const engine::Transform& target) const {
    const engine::Transform* self = transform();
    const Vector3 to = target.position() - self->position();
    if (glm::length(to) > detectRadius) return false;
    const float angle = engine::Vec3::SignedAngle(self->forward(), to, self->up());
    return angle >= negativeAngle && angle <= positiveAngle;
}

void EnemyFightForward::DetectMember() {
    MembersManager* manager = membersManager.get();
    if (!manager) return;
    bool seen = false;
    for (const engine::Ref<MemberFighting>& ref : manager->ListFighting()) {
        const MemberFighting* fighter = ref.get();
        const engine::Transform* at = fighter ? fighter->Body.get() : nullptr;
        if (at && CheckInFieldOfView(*at)) {
            seen = true;
            break;
        }
    }
    if (!seen) return;
    // The newest member pays, whichever one was seen.
    MemberFighting* victim = manager->TakeMemberToFight();
    // Without a victim the latch stays open, and the next Update looks again.
    if (!victim) return;
    isFoundMember = true;
    if (Plinkar::Soldier* s = soldier.get())
        if (auto* movement = s->Movement().get()) movement->KnifeRunAnim();
    StartCoroutine(RunToTarget(engine::Ref<MemberFighting>(victim)));
    victim->FightFoward(this);
}

// Reads the victim's position afresh each frame because it may move, and ends when it is within
// `radius` or gone. The reference is resolved again after every wait, since the victim can vanish
// between frames.
engine::Routine EnemyFightForward::RunToTarget(engine::Ref<MemberFighting> target) {
    for (;;) {
        const MemberFighting* fighter = target.get();
        const engine::Transform* at = fighter ? fighter->Body.get() : nullptr;
        if (!at) co_return;
        engine::Transform* self = transform();
        Vector3 to = at->position() - self->position();
        if (glm::length(to) <= radius) co_return;
        const Vector3 dir = engine::Vec3::Normalized(to);
        const float dt = engine::Time::deltaTime();
        self->SetPosition(self->position() + dir * (speedForward * dt));
        // Covers a share of the remaining turn each frame, about 0.033 at 60 frames a second, so
        // the turn starts fast and eases out.
        self->SetRotation(
            engine::Quat::Slerp(self->rotation(), engine::Quat::LookRotation(dir), kTurnRate * dt));
        co_await engine::Wait::NextFrame();
    }
}

void EnemyFightForward::ReceiveKnockBack(float force) {
    // The run has to stop first, or it would go on moving the root after death.
    StopAllCoroutines();
    if (Plinkar::Soldier* s = soldier.get()) {
        s->Die();
        if (auto* movement = s->Movement().get()) movement->AddForce(-transform()->forward() * force);
    }
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
}

}  // namespace Game13
