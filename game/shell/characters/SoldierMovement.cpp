/*
 * Plays a guard's animations in two ways: the knife and death moves jump straight to a named
 * state, while shooting and standing set a trigger and leave the change of state to the graph.
 */
#include "game/shell/characters/SoldierMovement.h"

namespace Plinkar {

void SoldierMovement::SetRun(bool run) {
    if (auto* a = Anim("Run")) a->SetBool(RunKey, run);
}

void SoldierMovement::Trigger(int key) {
    if (auto* a = Anim("SetTrigger")) a->SetTrigger(key);
}

void SoldierMovement::DieAnim() { Play("Die"); }

void SoldierMovement::KnifeIdleAnim() {
    SetRun(false);
    Play("KnifeIdle");
}

void SoldierMovement::Shoot() { Trigger(ShootKey); }

void SoldierMovement::Standing() { Trigger(IdleKey); }

void SoldierMovement::KnifeRunAnim() {
    SetRun(true);
    Play("KnifeRun");
}

// Leaves the Run flag alone, so a guard that was running keeps it set through the attack.
void SoldierMovement::KnifeAttackAnim() { Play("KnifeAttack"); }

void SoldierMovement::KnifeAttackLoopAnim() { Play("KnifeAttackLoop"); }

}  // namespace Plinkar
