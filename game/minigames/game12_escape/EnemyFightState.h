/*
 * Chase state that ends when the strike is ordered or the victim is gone.
 */
#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Runs at a squad member and strikes it.
class EnemyFightState : public BaseEnemyState {
public:
    // Reads `this->config`, as the parameter has already been moved into the base by then.
    EnemyFightState(EnemyStateMachine& machine, StateConfigure config)
        : BaseEnemyState(machine, std::move(config)), memberTarget(this->config.fightTarget) {}

    void Enter() override;
    void OnStay() override;
    void Exit() override {}
    bool IsFinish() override { return isFinish; }

    engine::Ref<MemberBody> memberTarget;
    bool isFinish = false;
};

}  // namespace Game12
