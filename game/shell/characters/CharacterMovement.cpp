/*
 * Turns animation requests into writes to the animator's parameters, in most cases followed by a
 * jump to a named state. Idle and run variants put one index, held within 1..4, into both the
 * parameter and the state name so that the two agree. The animator is reached through Anim of the
 * base class, so without one the calls log and change nothing.
 */
#include "game/shell/characters/CharacterMovement.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"

namespace Plinkar {

namespace {

// Index 7 with the stem Idle gives Idle4, and index 0 gives Idle1.
std::string Numbered(const char* stem, int index) { return stem + std::to_string(CharacterMovement::ClampIndex(index)); }

}  // namespace

int CharacterMovement::ClampIndex(int index) { return std::clamp(index, 1, kVariants); }

// The upper bound is taken as exclusive, as in the skin draws from 0 to the count, hence the + 1
// to reach variant 4.
int CharacterMovement::RandomIndex() { return engine::Random::Range(1, kVariants + 1); }

void CharacterMovement::SetRun(bool run) {
    if (auto* a = Anim("Run")) a->SetBool(RunKey, run);
}

void CharacterMovement::SetInt(int key, int value) {
    if (auto* a = Anim("SetInteger")) a->SetInteger(key, value);
}

void CharacterMovement::SetFloat(int key, float value) {
    if (auto* a = Anim("SetFloat")) a->SetFloat(key, value);
}

void CharacterMovement::DieAnim() {
    SetRun(false);
    Play("Die");
}

void CharacterMovement::RandomDieAnim() {
    SetRun(false);
    Play("Die");
    // Drawn anew on each call, so players who die together need not share one DieSpeed.
    SetFloat(DieSpeedKey, engine::Random::Range(0.f, 1.f));
}

void CharacterMovement::Freeze() {
    SetRun(false);
    Play("Freeze");
}

void CharacterMovement::IdleAnim(int index, float normalizedTime) {
    SetRun(false);
    SetInt(IdleIndexKey, ClampIndex(index));
    Play(Numbered("Idle", index), normalizedTime);
}

// A random variant and a random start within the first nine tenths of the clip put a crowd out of
// step.
void CharacterMovement::RandomIdleAnim() { IdleAnim(RandomIndex(), engine::Random::Range(0.f, kMaxRandomIdleTime)); }

void CharacterMovement::RandomIdleAnim(float normalizedTime) { IdleAnim(RandomIndex(), normalizedTime); }

// Passes no start time, unlike IdleAnim, so Play falls back on the animator's default.
void CharacterMovement::NormalIdleAnim(int index) {
    SetRun(false);
    SetInt(IdleIndexKey, ClampIndex(index));
    Play(Numbered("Idle", index));
}

void CharacterMovement::KnifeIdleAnim() {
    SetRun(false);
    Play("KnifeIdle");
}

// The flag, variant and speed are written before Play, so they are in place when the state is
// entered.
void CharacterMovement::RunAnim(int index, float speed, float normalizedTime) {
    SetRun(true);
    SetInt(RunIndexKey, ClampIndex(index));
    SetFloat(RunSpeedKey, speed);
    Play(Numbered("Run", index), normalizedTime);
}

void CharacterMovement::RandomRunAnim(float speed, float normalizedTime) { RunAnim(RandomIndex(), speed, normalizedTime); }

void CharacterMovement::NormalRunAnim(int index) {
    SetRun(true);
    SetInt(RunIndexKey, ClampIndex(index));
    Play(Numbered("Run", index));
}

// The Run flag and the current state stay as they are. Of the calls here only RunAnim, and
// RandomRunAnim through it, write RunSpeed again.
void CharacterMovement::StopAnim() { SetFloat(RunSpeedKey, 0.f); }

void CharacterMovement::WinAnim(int index) {
    SetRun(false);
    Play(Numbered("Win", index));
}

void CharacterMovement::RandomWinAnim() { WinAnim(RandomIndex()); }

// Leaves the Run flag as it is, as do the throw, slap, balance and knife attack calls below.
void CharacterMovement::TugAnim(bool isLeft) { Play(isLeft ? "TugL" : "TugR"); }

void CharacterMovement::JumpAnim() {
    SetRun(false);
    Play("Jump");
}

void CharacterMovement::KnifeRunAnim() {
    SetRun(true);
    Play("KnifeRun");
}

void CharacterMovement::ThrowAnim() { Play("Throw"); }

// The explicit 0 asks for the start of the clip, where the calls around it leave the time to the
// animator's default.
void CharacterMovement::SlapAnim() { Play("HandSlap", 0.f); }

void CharacterMovement::BalanceAnim() { Play("WalkBalance"); }

void CharacterMovement::KnifeAttackAnim() { Play("KnifeAttack"); }

void CharacterMovement::SlapLoopAnim() { Play("HandSlapLoop"); }

void CharacterMovement::KnifeWinAnim() {
    SetRun(false);
    Play("KnifeWin");
}

}  // namespace Plinkar
