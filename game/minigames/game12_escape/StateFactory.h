#pragma once

#include <memory>

#include "game/minigames/game12_escape/BaseEnemyState.h"

namespace Game12 {

// Builds a guard's state from its configuration.
class StateFactory {
public:
    explicit StateFactory(EnemyStateMachine& context) : context(context) {}

    std::unique_ptr<BaseEnemyState> InitState(const StateConfigure& config) const;

    EnemyStateMachine& context;
};

}  // namespace Game12
