#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UINodeRound;

// The round bar of the result scene: its title and one node per level of the round, redrawn each time
// it is enabled.
class UIRoundBar : public engine::Behaviour {
public:
    enum class Status : int { Playing = 0, Pass = 1, Failure = 2, Lock = 3 };

    // Set in the scene; there may be more nodes than the level list has levels.
    engine::Ref<engine::Text> tmpRound;
    std::vector<engine::Ref<UINodeRound>> listNodes;

    void OnEnable() override;
    void ShowNodes();
};
