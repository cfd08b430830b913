#pragma once

#include "engine/math/MathTypes.h"
#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Turns on the spot by a configured angle: at a steady speed in a chosen sense, or along a curve.
class EnemyRotateState : public BaseEnemyState {
public:
    EnemyRotateState(EnemyStateMachine& machine, StateConfigure config)
        : BaseEnemyState(machine, std::move(config)) {}

    void Enter() override;
    void OnStay() override;
    void Exit() override {}
    bool IsFinish() override { return _done; }

    engine::Vector3 lookDirection{0, 0, 0};
    int rotationDirection = -1;
    float finishAngle = 0.f;
    engine::Quaternion startRotation{1, 0, 0, 0};
    float startAngle = 0.f;
    float endAngle = 0.f;
    float elapsedTime = 0.f;

private:
    void TurnAtSpeed();
    void TurnAlongCurve();
    void SetTurn(float degrees);

    // Degrees still to turn in the chosen sense; the heading the turn ends on.
    float _remaining = 0.f;
    engine::Quaternion _endRotation{1, 0, 0, 0};
    bool _done = false;
};

}  // namespace Game12
