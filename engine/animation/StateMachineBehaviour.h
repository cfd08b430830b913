#pragma once

#include <memory>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Hooks attached to a state or a sub-state machine of a controller. Each animator gets its own copy
// of every behaviour, made from the controller's prototype.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // A state starts playing (at the start of the transition into it) and stops (at the end of the
    // transition out of it). Behaviours on a sub-state machine get these for each of its states.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Playback moves into (or out of) the sub-state machine from a state outside it.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachineHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachineHash*/) {}
};

// How a controller copies its prototype behaviours for each animator.
struct StateMachineBehaviourSlot {
    std::shared_ptr<const StateMachineBehaviour> prototype;
    std::unique_ptr<StateMachineBehaviour> (*clone)(const StateMachineBehaviour&) = nullptr;

    template <class T>
    static StateMachineBehaviourSlot Of(std::shared_ptr<T> prototype) {
        StateMachineBehaviourSlot s;
        s.prototype = std::move(prototype);
        s.clone = [](const StateMachineBehaviour& b) -> std::unique_ptr<StateMachineBehaviour> {
            return std::make_unique<T>(static_cast<const T&>(b));
        };
        return s;
    }
};

}  // namespace engine
