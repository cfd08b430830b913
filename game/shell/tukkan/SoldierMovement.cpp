/*
 * Drives a guard in two ways: the standing, aiming and firing methods set animator parameters,
 * while the others play a state by name after setting the run flag.
 */
#include "game/shell/tukkan/SoldierMovement.h"

namespace Tukkan {

void SoldierMovement::Standing() {
    if (engine::Animator* a = animator.get()) a->SetBool("PrepareToAttack", false);
}
void SoldierMovement::PrepareToAttack() {
    // The flag stays set until Standing clears it, whereas Shoot uses a trigger.
    if (engine::Animator* a = animator.get()) a->SetBool("PrepareToAttack", true);
}
void SoldierMovement::Shoot() {
    if (engine::Animator* a = animator.get()) a->SetTrigger("Shoot");
}
void SoldierMovement::RunAnim() {
    SetRun(true);
    Play("Armature|run_empty_2");
}
void SoldierMovement::IdleAnim() {
    SetRun(false);
    Play("Armature|idle_empty_2");
}
void SoldierMovement::AttackKnifeAnim() {
    SetRun(false);
    Play("Armature|attack_knife");
}
void SoldierMovement::SlapLoopAnim() {
    SetRun(false);
    Play("Armature_slap_face_loop");
}

}  // namespace Tukkan
