#pragma once

#include <vector>

#include "engine/mesh/Renderer.h"

namespace engine {

// A ribbon through a list of world points, turned to face the camera, its width and colour
// blended from start to end. Without a material it is drawn flat (unlit) in its colours.
class StripRenderer : public Renderer {
public:
    StripRenderer() = default;
    StripRenderer(const StripRenderer& other) = default;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    // The points to draw, first to last, in world space.
    virtual std::vector<Vector3> WorldPoints() const = 0;
    Bounds bounds() const override;

    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
    Color ColorAt(float t) const { return startColor * (1 - t) + endColor * t; }
};

}  // namespace engine
