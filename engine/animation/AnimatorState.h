#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// A named state of a controller: a clip played over a length, looping or held at its end, at a speed
// that an optional float parameter multiplies.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the bones keep their rest pose
    float length = 1;                           // seconds; the clip's length unless set
    bool loop = true;
    float speed = 1;
    std::string speedParameter;  // float parameter multiplying speed; empty for none
    std::string machine;         // sub-state machine holding this state; empty for the top level
    std::vector<AnimatorTransition> transitions;
    std::vector<StateMachineBehaviourSlot> behaviours;

    AnimatorState& Speed(float s) {
        speed = s;
        return *this;
    }
    AnimatorState& SpeedParameter(std::string parameter) {
        speedParameter = std::move(parameter);
        return *this;
    }
    AnimatorState& Loop(bool on) {
        loop = on;
        return *this;
    }
    AnimatorState& Length(float seconds) {
        length = seconds;
        return *this;
    }
    AnimatorState& InMachine(std::string machineName) {
        machine = std::move(machineName);
        return *this;
    }
    // The reference lasts until the next transition is added to this state.
    AnimatorTransition& AddTransition(std::string destination) {
        transitions.push_back(AnimatorTransition{});
        transitions.back().destination = std::move(destination);
        return transitions.back();
    }
    template <class T, class... A>
    T& AddBehaviour(A&&... args) {
        auto b = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *b;
        behaviours.push_back(StateMachineBehaviourSlot::Of<T>(std::move(b)));
        return ref;
    }

    // Filled when the controller is prepared.
    int nameHash = 0;
    int speedParameterIndex = -1;
    int machineIndex = -1;
    std::vector<int> curveBindings;      // per clip curve: index of the bound transform, -1 if unused
    std::vector<int> behaviourIndices;   // own behaviours, then its machine's
};

// A group of states whose behaviours hear when playback enters or leaves the group.
struct AnimatorStateMachine {
    std::string name;
    std::vector<StateMachineBehaviourSlot> behaviours;
    int nameHash = 0;
    std::vector<int> behaviourIndices;

    template <class T, class... A>
    T& AddBehaviour(A&&... args) {
        auto b = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *b;
        behaviours.push_back(StateMachineBehaviourSlot::Of<T>(std::move(b)));
        return ref;
    }
};

}  // namespace engine
