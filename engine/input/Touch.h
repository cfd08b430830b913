#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen as this frame sees it. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    // Movement since the previous frame.
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    // Game time of the frame in which the touch began.
    float beganTime = 0;
};

}  // namespace engine
