/*
 * Declares the player's animation calls and the hashed parameter keys they write. The class holds
 * no data of its own: the animator it drives lives in RagdollMovement and has to be set there, as
 * Bind does, before a call here can have an effect.
 */
#pragma once

#include "game/shell/characters/RagdollMovement.h"

namespace Plinkar {

// A player's animations, by the state and parameter names of the player graph. Variant indices are
// clamped to 1..4.
class CharacterMovement : public RagdollMovement {
public:
    // These are hashed at compile time and identify parameters, while states are played by name.
    // Each string must match the graph's parameter name exactly.
    static constexpr int RunKey = engine::Animator::StringToHash("Run");
    static constexpr int IdleIndexKey = engine::Animator::StringToHash("IdleIndex");
    static constexpr int RunIndexKey = engine::Animator::StringToHash("RunIndex");
    static constexpr int RunSpeedKey = engine::Animator::StringToHash("RunSpeed");
    static constexpr int DieSpeedKey = engine::Animator::StringToHash("DieSpeed");

    // Raising this also needs states such as Idle5, Run5 and Win5 in the graph, since their names
    // are built from the index.
    static constexpr int kVariants = 4;
    // A fraction of the clip, not seconds.
    static constexpr float kMaxRandomIdleTime = 0.9f;

    void DieAnim();
    void RandomDieAnim();
    void Freeze();
    void IdleAnim(int index, float normalizedTime);
    void RandomIdleAnim();
    void RandomIdleAnim(float normalizedTime);
    void NormalIdleAnim(int index);
    void KnifeIdleAnim();
    void RunAnim(int index, float speed, float normalizedTime);
    void RandomRunAnim(float speed, float normalizedTime);
    void NormalRunAnim(int index);
    void StopAnim();
    void WinAnim(int index);
    void RandomWinAnim();
    void TugAnim(bool isLeft);
    void JumpAnim();
    void KnifeRunAnim();
    void ThrowAnim();
    void SlapAnim();
    void BalanceAnim();
    void KnifeAttackAnim();
    void SlapLoopAnim();
    void KnifeWinAnim();

    static int ClampIndex(int index);

private:
    void SetRun(bool run);
    void SetInt(int key, int value);
    void SetFloat(int key, float value);
    static int RandomIndex();
};

}  // namespace Plinkar
