#pragma once

namespace engine {

// How a camera brain moves from one virtual camera to the next.
struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };
    Style style = Style::EaseInOut;
    float time = 2.f;  // seconds

    // Seconds a change of virtual camera takes to settle; 0 for a cut.
    float duration() const { return style == Style::Cut || time <= 0 ? 0.f : time; }
    // Blend weight for progress t in [0, 1]: linear, or smoothstep (3t^2 - 2t^3) for ease in-out.
    float Evaluate(float t) const;
};

}  // namespace engine
