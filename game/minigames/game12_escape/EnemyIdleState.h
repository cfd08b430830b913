#pragma once

#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Stands with the knife, for a while or for good.
class EnemyIdleState : public BaseEnemyState {
public:
    EnemyIdleState(EnemyStateMachine& machine, StateConfigure config)
        : BaseEnemyState(machine, std::move(config)), timer(this->config.idleDuration) {}

    void Enter() override;
    void OnStay() override;
    void Exit() override {}
    bool IsFinish() override { return !config.idleInfinity && timer <= 0.f; }

    float timer = 0.f;
};

}  // namespace Game12
