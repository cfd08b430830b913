#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game02_glassbridge/AIPlayer.h"
#include "game/minigames/game02_glassbridge/StepObject.h"

namespace Game2 {

// The bot contestants and the true glasses found so far, which they follow.
class AIPlayerController : public engine::Behaviour {
public:
    static inline engine::Ref<AIPlayerController> I;

    std::vector<engine::Ref<AIPlayer>> _AIPlayers;

    // In the order they were found, by the bots or the player.
    const std::vector<engine::Ref<StepObject>>& TrueSteps() const { return _trueSteps; }
    // Appends a true glass not yet in the list.
    void AddTrueStep(StepObject* glass);
    bool HasTrueStep(const StepObject* glass) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The reveal is over: a fresh list, and every bot starts to cross.
    void OnlyAIPlayerJumpStep();
    void GetAllAIPlayers();

private:
    std::vector<engine::Ref<StepObject>> _trueSteps;
};

}  // namespace Game2
