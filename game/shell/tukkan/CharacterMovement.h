/*
 * Gives callers one method per animation, so that state names stay in the source file. Numbered
 * animations count from 1, and their Random methods draw the id and call the plain method.
 */
#pragma once

#include "game/shell/tukkan/BodyMovement.h"

namespace Tukkan {

// The suited player's named animations.
class CharacterMovement : public BodyMovement {
public:
    void IdleAnim(int id);
    void RandomIdleAnim();
    void RunAnim(int id);
    void RandomRunAnim();
    void StopAnim(int id);
    void RandomStopAnim();
    void WinAnim(int id);
    void RandomWinAnim();
    // The id picks one of three pulls, and isLeft the side that ends the name.
    void TugAnim(int id, bool isLeft);
    void JumpUpAnim();
    void JumpDownAnim();
    void FallDownAnim(int id);
    void ThrowAnim();
    void SlapAnim();
    void AttackSwordAnim();
    void BalanceAnim();
    void AttackKnifeAnim();
    void AttackKnifeLoopAnim();
    void SlapLoopAnim();
};

}  // namespace Tukkan
