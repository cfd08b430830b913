#pragma once

#include "engine/math/MathTypes.h"
#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Walks straight to a point without turning.
class EnemyMoveForwardState : public BaseEnemyState {
public:
    using BaseEnemyState::BaseEnemyState;

    engine::Vector3 CurrentPosition() const;

    void Enter() override;
    void OnStay() override;
    void Exit() override {}
    bool IsFinish() override;

    static constexpr float kArrived = 0.1f;
};

}  // namespace Game12
