#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game02_glassbridge/StepObject.h"

namespace Game2 {

// One row of glasses: exactly one of them holds.
class Step : public engine::Behaviour {
public:
    std::vector<engine::Ref<StepObject>> _stepObjects;

    const std::vector<engine::Ref<StepObject>>& StepObjects() const { return _stepObjects; }
    int NumberLane() const { return static_cast<int>(_stepObjects.size()); }
    bool IsCanJump() const { return _isCanJump; }

    void EnableJump();
    void DisableJump();
    // Draws the row's true glass and shows it.
    void ShowTrueMove();
    // Shows the true glass drawn before again.
    void ShowPreSetup();
    void HideTrueMove();
    // Every glass breaks, without sound, with the effect.
    void BreakAll();
    // A glass still standing, drawn uniformly; null when none stands.
    StepObject* RandomStepObject() const;
    // The glass that holds; null before the draw.
    StepObject* TrueStepObject() const;

private:
    bool _isCanJump = false;
};

}  // namespace Game2
