#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

enum class FogMode { Linear, Exponential };

// Scene-wide lighting and fog; a scene's builder sets them, the renderer reads them.
struct RenderSettings {
    static inline Color ambientLight{0.55f, 0.56f, 0.60f, 1.f};
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor{0.75f, 0.82f, 0.90f, 1.f};
    static inline float fogStartDistance = 20.f;
    static inline float fogEndDistance = 80.f;
    static inline float fogDensity = 0.02f;
    // Shadows cover the view up to this far from the camera.
    static inline float shadowDistance = 40.f;

    // Back to the defaults above (tests, scene switches that want a clean slate).
    static void Reset();
};

}  // namespace engine
