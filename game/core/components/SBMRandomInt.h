#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

// On entering its state machine, sets an integer parameter to a random value from minValue to maxValue.
class SBMRandomInt : public engine::StateMachineBehaviour {
public:
    std::string parameterName = "RandomInt";
    int minValue = 0;
    int maxValue = 1;

    void OnStateMachineEnter(engine::Animator& animator, int stateMachineHash) override;
};
