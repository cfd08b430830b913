#pragma once

#include <deque>
#include <vector>

#include "engine/mesh/StripRenderer.h"

namespace engine {

// A fading ribbon behind a moving object: points are dropped where the object passes and live for
// `time` seconds of game time. Switching the object (or the renderer) off and on starts a fresh trail.
class TrailRenderer : public StripRenderer {
public:
    TrailRenderer() = default;
    // The copy starts without points.
    TrailRenderer(const TrailRenderer& other);

    RendererKind kind() const override { return RendererKind::Trail; }

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    // While off, no new points are added; the old ones still fade.
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    // Ages the points and adds the object's current position; the renderer system calls it each frame.
    void Sample(double now);
    // The oldest point first, the object's position last.
    std::vector<Vector3> WorldPoints() const override;

    void OnEnable() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::deque<Point> points_;
    Vector3 head_{0, 0, 0};
    bool hasHead_ = false;
};

}  // namespace engine
