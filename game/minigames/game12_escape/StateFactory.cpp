/*
 * Turns a StateConfigure into the matching state object, giving it the state machine and the
 * configuration. Each call makes a new object that the caller owns. The factory holds the machine
 * by reference, so the machine must outlive it.
 */
#include "game/minigames/game12_escape/StateFactory.h"

#include "game/minigames/game12_escape/EnemyDeathState.h"
#include "game/minigames/game12_escape/EnemyFightState.h"
#include "game/minigames/game12_escape/EnemyIdleState.h"
#include "game/minigames/game12_escape/EnemyMoveForwardState.h"
#include "game/minigames/game12_escape/EnemyRotateState.h"

namespace Game12 {

std::unique_ptr<BaseEnemyState> StateFactory::InitState(const StateConfigure& config) const {
    switch (config.type) {
        case StateType::Rotate:
            return std::make_unique<EnemyRotateState>(context, config);
        case StateType::MoveForward:
            return std::make_unique<EnemyMoveForwardState>(context, config);
        case StateType::Fight:
            return std::make_unique<EnemyFightState>(context, config);
        case StateType::Death:
            return std::make_unique<EnemyDeathState>(context, config);
        // Catches Idle and any value outside the enum, so the result is never null.
        default:
            return std::make_unique<EnemyIdleState>(context, config);
    }
}

}  // namespace Game12
