#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"

namespace engine {

// The shared graph behind animators: parameters, states, transitions and sub-state machines.
// Build it completely, then hand it to animators; each animator keeps its own parameter values and playback.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return name_; }

    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorParameter& AddFloat(std::string name, float defaultValue = 0);
    AnimatorParameter& AddInt(std::string name, int defaultValue = 0);
    AnimatorParameter& AddBool(std::string name, bool defaultValue = false);
    AnimatorParameter& AddTrigger(std::string name);

    // The length and loop flag come from the clip (1 s and looping without one).
    // References to states stay valid as more are added.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    // Tested before the current state's own transitions.
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    AnimatorStateMachine& AddStateMachine(std::string name);
    // The state entered first; the first state added unless set.
    void SetDefaultState(std::string name) { defaultStateName_ = std::move(name); ++changes_; }

    // Resolves names, drops what does not resolve (with a logged error) and works out which transforms
    // the clips animate. Animators call it when they take the controller; it is cheap when nothing changed.
    void Prepare();
    // Changes each time Prepare finds something new; animators rebind when it does.
    std::uint64_t generation() const { return generation_; }

    struct Binding {
        std::string path;
        bool position = false;
        bool rotation = false;
    };

    // Valid after Prepare.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;
    int defaultState() const { return defaultState_; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    const std::deque<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    const std::deque<AnimatorStateMachine>& machines() const { return machines_; }
    const std::vector<Binding>& bindings() const { return bindings_; }
    // Every behaviour prototype, states' and machines', in one list that animators copy.
    const std::vector<const StateMachineBehaviourSlot*>& behaviourSlots() const { return slots_; }

private:
    void ResolveTransition(AnimatorTransition& t, const std::string& from);
    std::uint64_t Fingerprint() const;
    int BindingFor(const std::string& path);

    std::string name_;
    std::deque<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyState_;
    std::deque<AnimatorStateMachine> machines_;
    std::string defaultStateName_;

    std::uint64_t changes_ = 1;
    std::uint64_t prepared_ = 0;
    std::uint64_t generation_ = 0;
    int defaultState_ = -1;
    std::unordered_map<int, int> stateByHash_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<Binding> bindings_;
    std::vector<const StateMachineBehaviourSlot*> slots_;
};

}  // namespace engine
