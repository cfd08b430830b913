/*
 * Runs one guard. Update steps the current state, moves to the next configured one when it
 * finishes, then scans the squad. A sighting swaps in a Fight state, which chases the victim and
 * calls Strike; a touch outside the cone leads to KillMySelf. Both set WasKilled at once, which
 * stops Update, and end in Die from a coroutine. IsActive pauses the guard between game over and a
 * revive.
 */
#include "game/minigames/game12_escape/EnemyStateMachine.h"

#include "engine/math/VectorMath.h"
#include "game/core/GameMaster.h"
#include "game/core/GamePlayControl.h"
#include "game/core/Log.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/minigames/game12_escape/Game12Controller.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffManager.h"
#include "game/minigames/game12_escape/VisionCone.h"
#include "game/shell/sound/Sfx.h"

namespace Game12 {

// A copy gets a factory of its own and no state yet.
EnemyStateMachine::EnemyStateMachine(const EnemyStateMachine& other)
    : Behaviour(other),
      fxBlood(other.fxBlood),
      visionCone(other.visionCone),
      soldier(other.soldier),
      bloodPS(other.bloodPS),
      bodyCharacter(other.bodyCharacter),
      detectRadius(other.detectRadius),
      detectAngle(other.detectAngle),
      radius(other.radius),
      configStatesLoop(other.configStatesLoop),
      factory(*this),
      continueLoopState(other.continueLoopState) {}

// The half angles are fixed here, 30 degrees giving -15 to 15, so a later change of detectAngle
// does not reach the cone test.
void EnemyStateMachine::Awake() {
    Body = transform();
    negativeAngle = -0.5f * detectAngle;
    positiveAngle = 0.5f * detectAngle;
}

void EnemyStateMachine::Start() {
    staffManager = StaffManager::I();
    ToNextState();
    if (GameMaster* master = GameMaster::I()) master->OnGameOver.Add(this, &EnemyStateMachine::StopAction);
}

void EnemyStateMachine::OnEnable() {
    GamePlayControl::OnRevive.Add(this, &EnemyStateMachine::ContinueAction);
    OnKillMember.Add(this, &EnemyStateMachine::KillMember);
}

void EnemyStateMachine::OnDisable() {
    GamePlayControl::OnRevive.Remove(this, &EnemyStateMachine::ContinueAction);
    OnKillMember.Remove(this, &EnemyStateMachine::KillMember);
}

void EnemyStateMachine::KillMember(MemberBody* member) {
    if (member) member->TakeHit();
}

// The move destroys the old state, so this must not run from inside one of that state's own
// methods. `state` must not be null.
void EnemyStateMachine::EnterState(std::unique_ptr<BaseEnemyState> state, StateType type) {
    if (currentState) currentState->Exit();
    currentState = std::move(state);
    currentType = type;
    currentState->Enter();
}

void EnemyStateMachine::ToNextState() {
    if (!continueLoopState) return;
    if (configStatesLoop.empty()) {
        Log::Error("Game12.EnemyStateMachine: ", gameObject()->name(),
                   " has no states to loop; it stands still");
        continueLoopState = false;
        return;
    }
    // The index starts at -1, so the first call picks entry 0; with three entries it goes 0, 1, 2,
    // 0.
    indexCurrentConfig = (indexCurrentConfig + 1) % static_cast<int>(configStatesLoop.size());
    const StateConfigure& config = configStatesLoop[static_cast<std::size_t>(indexCurrentConfig)];
    EnterState(factory.InitState(config), config.type);
}

void EnemyStateMachine::Update() {
    if (WasKilled || !IsActive) return;
    if (currentState) {
        currentState->OnStay();
        if (currentState->IsFinish()) ToNextState();
    }
    // OnStay may have called Strike, so the flag is tested again before the scan.
    if (WasKilled) return;
    Game12Controller* control = Game12Controller::I.get();
    if ((control && control->IsEndGame) || foundTarget) return;
    // Once the van has the squad there is nobody left to take.
    if (FinishPoint* van = FinishPoint::I(); van && van->IsReceiving()) return;
    LookForSquad();
}

void EnemyStateMachine::LookForSquad() {
    StaffManager* manager = staffManager.get();
    if (!manager) return;
    // The walk ends at the first member seen or touching, before anything changes the list.
    for (std::size_t i = 0; i < manager->Members.size(); ++i) {
        MemberBody* member = manager->Members[i].get();
        if (!member || member->IsDead()) continue;
        engine::Transform* body = member->Body.get();
        if (!body) continue;
        // The cone is tested before the touch, so a member who is in both brings on a fight. The
        // member seen need not be the victim: the recruit from TakeStaff pays, and the leader only
        // when it returns none.
        if (CheckInFieldOfView(*body)) {
            MemberBody* victim = nullptr;
            if (Staff* taken = manager->TakeStaff()) {
                victim = taken->MemberCpt.get();
            } else if (PlayerController* leader = PlayerController::I()) {
                victim = leader->memberBody.get();
            }
            if (victim) Fight(victim);
            return;
        }
        if (CheckInZone(*body)) {
            KillMySelf(0.f);
            return;
        }
    }
}

// The distance includes height, the angle does not. With the default 30 degrees, a member 1 ahead
// and 0.2 aside stands at 11.3 degrees and is seen; at 0.3 aside it is 16.7 and is not.
bool EnemyStateMachine::CheckInFieldOfView(const engine::Transform& body) const {
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to = body.position() - at;
    // The edges belong to the cone, within the rounding of a position set on them.
    constexpr float kEdge = 1e-4f, kEdgeDegrees = 1e-3f;
    if (engine::Vec3::Distance(at, body.position()) > detectRadius + kEdge) return false;
    engine::Vector3 forward = transform()->forward();
    forward.y = 0;
    const float angle = engine::Vec3::SignedAngle(forward, {to.x, 0, to.z}, {0, 1, 0});
    return angle >= negativeAngle - kEdgeDegrees && angle <= positiveAngle + kEdgeDegrees;
}

bool EnemyStateMachine::CheckInZone(const engine::Transform& body) const {
    return engine::Vec3::Distance(transform()->position(), body.position()) <= radius;
}

void EnemyStateMachine::Fight(MemberBody* member) {
    StateConfigure config;
    config.type = StateType::Fight;
    config.fightTarget = member;
    EnterState(factory.InitState(config), StateType::Fight);
    member->Fight(Body.get());
    // Ends the scan in Update, so a guard claims one victim.
    foundTarget = true;
}

void EnemyStateMachine::KillMySelf(float delay) {
    if (WasKilled) return;
    // Set before the wait, so neither a second call nor a Strike can start another death in the
    // meantime.
    WasKilled = true;
    StartCoroutine(IE_KillMySelf(delay));
}

engine::Routine EnemyStateMachine::IE_KillMySelf(float delay) {
    if (delay > 0.f) co_await engine::Wait::Seconds(delay);
    Die();
}

void EnemyStateMachine::Strike(MemberBody* member) {
    if (WasKilled) return;
    WasKilled = true;
    StartCoroutine(IE_Strike(member));
}

engine::Routine EnemyStateMachine::IE_Strike(engine::Ref<MemberBody> member) {
    // The victim may vanish during the wait, so it is held by Ref and looked up afterwards; the
    // guard dies either way.
    co_await engine::Wait::Seconds(kStrikeDelay);
    if (MemberBody* m = member.get()) m->TakeHit();
    Die();
}

// Needs a flag of its own: WasKilled is already true when the coroutines arrive here, so testing
// that would skip the whole death.
void EnemyStateMachine::Die() {
    // A guard dies once.
    if (_isDead) return;
    _isDead = true;
    WasKilled = true;
    Sfx::Fx(MyLib::CategorySound::Fx_Fighting);
    if (Plinkar::Soldier* s = soldier.get()) {
        s->Die();
        // Negative, so the body is thrown backwards, away from where it faces.
        if (auto* movement = s->Movement().get()) movement->AddForce(transform()->forward() * -200.f);
    }
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
    if (VisionCone* cone = visionCone.get()) cone->gameObject()->SetActive(false);
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
}

}  // namespace Game12
