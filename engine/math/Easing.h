#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kEaseOvershoot = 1.70158f;

// Eased progress for t in [0, 1] (clamped); 0 at t = 0 and 1 at t = 1 for every ease.
// Back eases read overshootOrAmplitude as the overshoot; elastic eases as the amplitude, with
// period (0 picks 0.3, or 0.45 for InOutElastic) as the oscillation length.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kEaseOvershoot, float period = 0.f);

}  // namespace engine
