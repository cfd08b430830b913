#pragma once

#include "game/shell/characters/RagdollMovement.h"

namespace Plinkar {

// A guard's animations: shooting guards fire and stand again, knife guards idle, run and attack.
class SoldierMovement : public RagdollMovement {
public:
    static constexpr int ShootKey = engine::Animator::StringToHash("Shoot");
    static constexpr int IdleKey = engine::Animator::StringToHash("Idle");
    static constexpr int RunKey = engine::Animator::StringToHash("Run");

    void DieAnim();
    void KnifeIdleAnim();
    void Shoot();
    void Standing();
    void KnifeRunAnim();
    void KnifeAttackAnim();
    void KnifeAttackLoopAnim();

private:
    void SetRun(bool run);
    void Trigger(int key);
};

}  // namespace Plinkar
