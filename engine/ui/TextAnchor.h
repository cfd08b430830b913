#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Where content sits in a box: text alignment and a layout group's child alignment.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Fraction of the free space left of the content (x) and above it (y): 0, 0.5 or 1.
inline Vector2 AlignmentFromTopLeft(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
