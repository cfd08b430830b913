/*
 * Defines the contract of a guard state: hooks for entering, staying and leaving, plus a test for
 * being finished.
 */
#pragma once

#include "game/minigames/game12_escape/StateConfigure.h"

namespace Game12 {

class EnemyStateMachine;

// One state of a guard's loop.
class BaseEnemyState {
public:
    // The machine is held by reference, so it must outlive the state.
    BaseEnemyState(EnemyStateMachine& machine, StateConfigure config)
        : machine(machine), config(std::move(config)) {}
    virtual ~BaseEnemyState() = default;

    virtual void Enter() = 0;
    virtual void OnStay() = 0;
    virtual void Exit() = 0;
    virtual bool IsFinish() = 0;

protected:
    EnemyStateMachine& machine;
    StateConfigure config;
};

}  // namespace Game12
