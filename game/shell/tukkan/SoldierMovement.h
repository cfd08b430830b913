#pragma once

#include "game/shell/tukkan/BodyMovement.h"

namespace Tukkan {

// The guard of this set: stands, aims and fires, runs, idles and attacks.
class SoldierMovement : public BodyMovement {
public:
    void Standing();
    void PrepareToAttack();
    void Shoot();
    void RunAnim();
    void IdleAnim();
    void AttackKnifeAnim();
    void SlapLoopAnim();
};

}  // namespace Tukkan
