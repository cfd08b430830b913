#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A source of raw input, asked once per frame at the start of the input phase: the window
// (SDL events) or a script of timed touches and keys.
class InputProvider {
public:
    virtual ~InputProvider() = default;
    // Appends the events that happened up to deviceTime (seconds of device time).
    virtual void Poll(double deviceTime, std::vector<InputEvent>& out) = 0;
    // A finished provider is dropped.
    virtual bool finished() const { return false; }
};

}  // namespace engine
