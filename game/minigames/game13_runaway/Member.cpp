/*
 * Carries one character from waiting on the road, through running with the crowd, to a duel or
 * death. Start splits on IsPrepare: a waiting character freezes and registers with MembersManager,
 * the others load their item and follow the shop. MembersManager::AddMember wakes a recruit
 * through ActiveSkin and Active, and MoveMyMembers then drives it by calling Move. Height is
 * worked out here from velocityUp and gravity, with the GroundChecker choosing between standing
 * and falling. Die takes the member off the manager's lists first and asks for the loss check
 * after that.
 */
#include "game/minigames/game13_runaway/Member.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "game/core/Log.h"
#include "game/minigames/game13_runaway/EnemyFightForward.h"
#include "game/minigames/game13_runaway/Game13Controller.h"
#include "game/minigames/game13_runaway/GroundChecker.h"
#include "game/minigames/game13_runaway/HitReceiver.h"
#include "game/minigames/game13_runaway/MemberDetector.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

using engine::Vector3;
using MyLib::CategorySound;

Plinkar::CharacterMovement* Member::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

Game13::MemberFighting* Member::MemberFighting() const {
    return fightingCpt.get();
}

// A member with no checker counts as grounded, so Move keeps its height instead of letting it fall
// without end.
bool Member::IsGrounded() const {
    const GroundChecker* checker = groundChecker.get();
    return !checker || checker->IsGrounded;
}

void Member::Start() {
    // Both events are hooked up before the IsPrepare split, so a character still waiting on the
    // road can be hit or drawn into a duel too.
    if (HitReceiver* receiver = hitReceiver.get()) receiver->onReceiveHit.Add(this, &Member::TakeHit);
    if (Game13::MemberFighting* fighting = fightingCpt.get())
        fighting->OnFightForward.Add(this, &Member::FightForward);
    if (IsPrepare) {
        if (Plinkar::Character* c = character.get()) {
            if (auto* skin = c->Skin().get()) skin->Gray();
            if (auto* movement = c->Movement().get()) movement->Freeze();
        }
        if (MembersManager* manager = MembersManager::I())
            manager->RegistPrepareMembers(this);
        else
            Log::Error("Game13.Member '", gameObject()->name(), "': no crowd manager to wait for");
        // Leaving here keeps _listensToShop false, so OnDestroy does not remove a shop listener
        // that was never added.
        return;
    }
    if (Plinkar::Character* c = character.get()) c->LoadItem();
    PanelShop::OnShowHide.Add(this, &Member::ShowHideShopCallback);
    _listensToShop = true;
}

void Member::OnDestroy() {
    if (_listensToShop) PanelShop::OnShowHide.Remove(this, &Member::ShowHideShopCallback);
}

void Member::ShowHideShopCallback(bool shown) {
    // The item is loaded when the shop closes, not when it opens, so that a choice made inside it
    // is picked up.
    if (shown) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

// Moves the member by one frame: turn, step forward, then settle x, height and z in turn. It needs
// both the manager and the player for the bounds, and does nothing when either is absent.
void Member::Move(Vector3 direction, float speed) {
    engine::Transform* t = transform();
    MembersManager* manager = MembersManager::I();
    PlayerController* player = PlayerController::I();
    if (!manager || !player) return;
    Vector3 p = t->position();
    const engine::Transform* centre = manager->CenterPoint.get();
    // With no centre the member's own z stands in, so the pull on stragglers below has no effect.
    const float c = centre ? centre->position().z : p.z;
    const float dt = engine::Time::deltaTime();

    // A near-zero direction has no heading to look along, so the last rotation stays. _facing
    // saves setting the same rotation again on a straight run.
    if (glm::dot(direction, direction) >= 1e-10f && direction != _facing) {
        t->SetRotation(engine::Quat::LookRotation(direction));
        _facing = direction;
    }
    const bool held = PlayerController::IsScreenHeld();
    const bool grounded = IsGrounded();
    // In the air the member keeps going forward even when the screen is released; otherwise
    // letting go over a hazard would drop it there.
    if (held || !grounded) p += t->forward() * (speed * dt);
    if (!held)
        PlayMoveAnim(MoveAnim::Idle);
    else if (grounded)
        PlayMoveAnim(MoveAnim::Run);

    // IsCollideLimit looks at the crowd's outermost member. Once that one touches the bound,
    // everybody keeps their x, so the crowd holds its shape instead of being squashed against the
    // side. Otherwise each x is clamped on its own.
    const float x = manager->IsCollideLimit(direction)
                        ? t->position().x
                        : std::clamp(p.x, player->LimitHorizontal.x, player->LimitHorizontal.y);
    const Vector3 up = t->up();
    // The speed is read before gravity or landing changes it, so this frame moves by the speed it
    // began with.
    const float v = velocityUp;
    float y;
    // On the ground the fall speed is cleared and the height snaps to the point the checker hit,
    // so no error builds up over the run.
    if (grounded) {
        velocityUp = 0.f;
        const GroundChecker* checker = groundChecker.get();
        y = checker ? checker->Hit().point.y : p.y;
    } else {
        velocityUp -= gravity * dt;
        y = p.y + up.y * v * dt;
    }
    // A straggler is dragged along at centerZone + 1 behind the centre. With the default zone of
    // 2.5 and the centre at z = 40, a member at 35 is put at 36.5.
    const float z = std::max(p.z, c - manager->centerZone - 1.f);
    t->SetPosition({x + up.x * v * dt, y, z + up.z * v * dt});
}

void Member::PlayMoveAnim(MoveAnim anim) {
    if (anim == _moveAnim) return;
    Plinkar::CharacterMovement* movement = Movement();
    if (!movement) return;
    // Recorded only once a movement component is found, so a request that could not be carried out
    // is tried again on the next call.
    _moveAnim = anim;
    if (anim == MoveAnim::Idle)
        movement->NormalIdleAnim(1);
    else
        movement->NormalRunAnim(1);
}

// Launches the member. IsGrounded is cleared because the ground branch of Move would set
// velocityUp back to zero, and one step of height is added at once to lift it off: a force of 15
// over 0.02 s gives 0.3.
void Member::Jump(float force) {
    velocityUp = force;
    if (GroundChecker* checker = groundChecker.get()) checker->IsGrounded = false;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->up() * (force * engine::Time::deltaTime()));
    if (Plinkar::CharacterMovement* movement = Movement()) movement->JumpAnim();
    // Forgetting the last animation makes the next idle or run request go through, even if it is
    // the one that played before the jump.
    _moveAnim = MoveAnim::Other;
}

// Immortality is tested here and not in Die, so a direct call to Die kills whatever the flag says.
// The fight code tests the flag itself for that reason.
void Member::TakeHit() {
    if (!IsImmortal) Die();
}

void Member::Die() {
    // Two hits in one step, or a hit during a duel, kill once.
    if (_isDied) return;
    _isDied = true;
    if (engine::Collider* collider = bodyCollider.get()) collider->SetEnabled(false);
    if (Plinkar::Character* c = character.get()) {
        c->Die();
        if (Plinkar::CharacterMovement* movement = Movement())
            movement->AddForce(-transform()->forward() * kDeathForce);
    }
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
    // A dead member must stop recruiting, since its detector would go on adding road members to
    // the crowd.
    if (MemberDetector* detector = Detector.get()) detector->IsActive = false;
    if (MembersManager* manager = MembersManager::I()) {
        // The removal has to come first: CheckOutOfMember looks at the list, and with this member
        // still in it the last death would not count as a loss.
        manager->RemoveMember(this);
        manager->CheckOutOfMember();
    }
}

void Member::ActiveSkin() {
    Plinkar::Character* c = character.get();
    if (!c) return;
    if (auto* skin = c->Skin().get()) {
        skin->NotGray();
        // Only a character that waited on the road gets a random skin. The start member and
        // spawned copies have IsPrepare cleared before AddMember calls this.
        if (IsPrepare) c->RandomSkin();
    }
}

// Turns a recruit into a working crowd member: marked as found so detectors pass it by, able to
// recruit in its turn, and solid instead of a trigger.
void Member::Active() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->NormalIdleAnim(1);
    _moveAnim = MoveAnim::Idle;
    IsFound = true;
    if (MemberDetector* detector = Detector.get()) detector->IsActive = true;
    if (engine::Collider* collider = bodyCollider.get()) collider->SetTrigger(false);
}

void Member::SetMemberByRevive() {
    if (engine::Collider* collider = bodyCollider.get()) collider->SetTrigger(false);
    // In the last fight the protection is skipped, so a spawned fighter can be killed from the
    // start.
    if (Game13Controller::InLastFight()) return;
    IsImmortal = true;
    StartCoroutine(IE_Mortal());
}

engine::Routine Member::IE_Mortal() {
    co_await engine::Wait::Seconds(kSpawnProtection);
    IsImmortal = false;
}

// The edge test uses the side of the body, not its middle: with radius 0.5 and a limit of -3, it
// is true from x = -2.5 outwards.
bool Member::IsCloseLeftEdge(float limit) const {
    return transform()->position().x - radius <= limit;
}

bool Member::IsCloseRightEdge(float limit) const {
    return transform()->position().x + radius >= limit;
}

void Member::FightForward(EnemyFightForward* enemy) {
    if (!enemy) return;
    // The enemy is kept as a Ref because the routine runs over many frames and the enemy may be
    // gone before it ends.
    StartCoroutine(IE_FightForward(engine::Ref<EnemyFightForward>(enemy)));
}

engine::Routine Member::IE_FightForward(engine::Ref<EnemyFightForward> enemy) {
    if (engine::Collider* collider = bodyCollider.get()) collider->SetEnabled(false);
    PlayerController* player = PlayerController::I();
    // The charge is half as fast again as the crowd: a forward speed of 6 gives 9.
    const float speed = 1.5f * (player ? player->SpeedForward() : 0.f);
    for (;;) {
        EnemyFightForward* target = enemy.get();
        if (!target) break;
        engine::Transform* t = transform();
        const Vector3 to = target->transform()->position() - t->position();
        // The chase ends 1.5 units apart with the default radius. Testing this before normalizing
        // also keeps a zero-length vector out of the direction.
        if (glm::length(to) <= radius + 1.f) break;
        const Vector3 dir = engine::Vec3::Normalized(to);
        t->SetPosition(t->position() + dir * (speed * engine::Time::deltaTime()));
        t->SetRotation(engine::Quat::Slerp(t->rotation(), engine::Quat::LookRotation(dir),
                                           EnemyFightForward::kTurnRate * engine::Time::deltaTime()));
        co_await engine::Wait::NextFrame();
    }
    // Reached when the enemy is close and also when it has disappeared; the slap and its outcome
    // follow in both cases.
    Sfx::Fx(CategorySound::Fx_Fighting);
    if (Plinkar::CharacterMovement* movement = Movement()) movement->SlapLoopAnim();
    co_await engine::Wait::Seconds(0.5);
    if (!IsImmortal) {
        Die();
    } else if (MembersManager* manager = MembersManager::I()) {
        // A survivor has left the crowd all the same: the crowd may be empty now.
        manager->CheckOutOfMember();
    }
    // Looked up again, as the enemy may have been destroyed during the half-second wait.
    if (EnemyFightForward* target = enemy.get()) target->ReceiveKnockBack(500.f);
}

}  // namespace Game13
