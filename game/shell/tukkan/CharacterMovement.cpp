/*
 * Turns a request such as "run, variant 3" into the name of an animation state and plays it
 * through the base class. Most variants are clamped, so an id outside the range still gives a name
 * from the set. Methods that change the run flag do so before they call Play; the jump, fall,
 * throw, sword and balance ones leave it as it was.
 */
#include "game/shell/tukkan/CharacterMovement.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"

namespace Tukkan {
namespace {

const std::string kA = "Armature|";

// "<base>" for an id of 1 or less, else "<base>_" with the id clamped to `top`.
std::string Numbered(const char* base, int id, int top) {
    // The first variant has no suffix: idle 1 gives "Armature|idle_empty", idle 3 gives
    // "Armature|idle_empty_3" and idle 9 ends at "Armature|idle_empty_6".
    if (id <= 1) return kA + base;
    return kA + base + "_" + std::to_string(std::min(id, top));
}

}  // namespace

void CharacterMovement::IdleAnim(int id) {
    SetRun(false);
    Play(Numbered("idle_empty", id, 6));
}
void CharacterMovement::RandomIdleAnim() { IdleAnim(engine::Random::Range(1, 6)); }

void CharacterMovement::RunAnim(int id) {
    SetRun(true);
    Play(Numbered("run_empty", id, 5));
}
void CharacterMovement::RandomRunAnim() { RunAnim(engine::Random::Range(1, 6)); }

void CharacterMovement::StopAnim(int id) {
    SetRun(false);
    // Unlike the idle, run and win names, variant 1 has its number too, so Numbered does not fit
    // here: id 0 gives "Armature|stop_1".
    Play(kA + "stop_" + std::to_string(std::clamp(id, 1, 10)));
}
void CharacterMovement::RandomStopAnim() { StopAnim(engine::Random::Range(1, 11)); }

void CharacterMovement::WinAnim(int id) {
    SetRun(false);
    Play(Numbered("win", id, 6));
}
void CharacterMovement::RandomWinAnim() { WinAnim(engine::Random::Range(1, 7)); }

void CharacterMovement::TugAnim(int id, bool isLeft) {
    SetRun(false);
    // Variant 2 on the left side gives "Armature|tug_2_L".
    Play(kA + "tug_" + std::to_string(std::clamp(id, 1, 3)) + "_" + (isLeft ? "L" : "R"));
}

void CharacterMovement::JumpUpAnim() { Play(kA + "jump_up"); }
void CharacterMovement::JumpDownAnim() { Play(kA + "jump_land"); }
// There are two falls: an id below 2 takes the first, a higher one the second.
void CharacterMovement::FallDownAnim(int id) { Play(kA + "fall_bridge_" + (id < 2 ? "1" : "2")); }
void CharacterMovement::ThrowAnim() { Play(kA + "paper_throw"); }

void CharacterMovement::SlapAnim() {
    SetRun(false);
    Play(kA + "slap_face", 0);
}

void CharacterMovement::AttackSwordAnim() { Play(kA + "attack_sword"); }
// This name and the two loop names below use an underscore after "Armature" instead of the bar, so
// they can't be built from kA.
void CharacterMovement::BalanceAnim() { Play("Armature_balance"); }

void CharacterMovement::AttackKnifeAnim() {
    SetRun(false);
    Play(kA + "attack_knife");
}
void CharacterMovement::AttackKnifeLoopAnim() {
    SetRun(false);
    Play("Armature_attack_knife_loop");
}
void CharacterMovement::SlapLoopAnim() {
    SetRun(false);
    Play("Armature_slap_face_loop");
}

}  // namespace Tukkan
