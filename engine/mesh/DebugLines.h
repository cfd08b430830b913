#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// Lines drawn for a while to see what the code is doing (rays, paths, targets). A duration of zero
// shows the line for one frame. Kept by the running engine; nothing is kept without one.
class DebugLines {
public:
    static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White(), float duration = 0);
    static void Ray(const Vector3& from, const Vector3& direction, const Color& color = Color::White(), float duration = 0);

    struct Segment {
        Vector3 from, to;
        Color color;
        double until;  // unscaled time at the end of whose frame it goes
    };
    // The lines to draw this frame.
    static const std::vector<Segment>& Current();
};

}  // namespace engine
