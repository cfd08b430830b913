#pragma once

#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Holds the guard where it stands, for good.
class EnemyDeathState : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    void Enter() override {}
    void OnStay() override {}
    void Exit() override {}
    bool IsFinish() override { return false; }
};

}  // namespace Game12
