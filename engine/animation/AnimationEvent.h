#pragma once

#include <string>

namespace engine {

// A call a clip makes when its state's playback passes normalizedTime (0 = start, 1 = end).
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Implemented by components that take the events of the animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
