#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // resolved when the controller is prepared
};

// A move from one state (or from any state) to a destination when every condition holds and,
// with an exit time, once the source's playback reaches it. Triggers among the conditions are
// consumed when the transition is taken.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;    // normalised time of the source
    float duration = 0;    // cross-fade, seconds
    float offset = 0;      // normalised start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
    int destinationIndex = -1;         // resolved when the controller is prepared

    // Bools and triggers.
    AnimatorTransition& If(std::string parameter) { return Add(AnimatorConditionMode::If, std::move(parameter), 0); }
    AnimatorTransition& IfNot(std::string parameter) { return Add(AnimatorConditionMode::IfNot, std::move(parameter), 0); }
    // Floats and ints.
    AnimatorTransition& Greater(std::string p, float v) { return Add(AnimatorConditionMode::Greater, std::move(p), v); }
    AnimatorTransition& Less(std::string p, float v) { return Add(AnimatorConditionMode::Less, std::move(p), v); }
    // Ints.
    AnimatorTransition& Equals(std::string p, int v) { return Add(AnimatorConditionMode::Equals, std::move(p), float(v)); }
    AnimatorTransition& NotEqual(std::string p, int v) { return Add(AnimatorConditionMode::NotEqual, std::move(p), float(v)); }

    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorTransition& Offset(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed) {
        canTransitionToSelf = allowed;
        return *this;
    }

private:
    AnimatorTransition& Add(AnimatorConditionMode mode, std::string parameter, float threshold) {
        conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold, -1});
        return *this;
    }
};

}  // namespace engine
