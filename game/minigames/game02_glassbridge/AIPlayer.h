#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

namespace Game2 {

class Step;
class StepObject;

// A bot contestant: it guesses glasses, or follows the true ones already found, until it falls or
// reaches the end area. It never decides the play.
class AIPlayer : public engine::Behaviour {
public:
    float _timeJump = 0.6f;
    float _timeDelayJump = 0.2f;
    float _jumpPower = 1.5f;
    engine::Ref<Plinkar::Character> character;
    bool _isCanJump = false;

    // The down push on the ragdoll of a fall, and the real seconds until the fallen bot is gone.
    static constexpr float kFallForce = 200.f;
    static constexpr float kHideAfterFall = 2.f;

    // Jumps made; the index of the row jumped to next.
    int JumpStepCount() const { return _jumpStepCount; }

    void Start() override;

    void AIPlayerJump();
    // The row at JumpStepCount, null past the bridge.
    Step* GetCurrentStep() const;
    void AutoJump(StepObject* currentStep);
    void JumpTo(engine::Vector3 target, bool isTrueMove, StepObject* stepObject);
    void JumpToWin(engine::Vector3 target);
    void FallDown();

private:
    engine::Routine IE_AIPlayerJump();
    Plinkar::CharacterMovement* Movement() const;
    int RowCount() const;

    int _jumpStepCount = 0;
};

}  // namespace Game2
