#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game02_glassbridge/Step.h"

namespace Game2 {

// One bridge: its rows from the start to the end area, and the seconds it gives. Inactive until chosen.
class GameLevel : public engine::Behaviour {
public:
    std::vector<engine::Ref<Step>> _allSteps;
    engine::Ref<engine::Transform> _posEndArea;
    int _totalTime = 20;

    // Below 1 s a level's clock is refused and this is used instead.
    static constexpr int kFallbackTime = 20;

    const std::vector<engine::Ref<Step>>& AllSteps() const { return _allSteps; }
    engine::Transform* PosEndArea() const { return _posEndArea.get(); }
    int TotalTime() const;
    // The glasses of the first row; 0 for a bridge without rows.
    int NumberLane() const;
    // The row at index, null out of range.
    Step* StepAt(int index) const;
    int StepCount() const { return static_cast<int>(_allSteps.size()); }

    void Awake() override;
};

}  // namespace Game2
