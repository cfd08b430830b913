#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A path through points, straight or a uniform Catmull-Rom curve, read by distance along it so that a
// tween over it moves at constant speed. Exact at both ends.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, bool closed);

    float Length() const { return cumulative_.empty() ? 0.f : cumulative_.back(); }
    // Clamped to [0, Length()].
    Vector3 PositionAtDistance(float distance) const;
    const Vector3& Start() const { return points_.front(); }
    const Vector3& End() const { return points_.back(); }
    bool empty() const { return points_.empty(); }

private:
    int SegmentCount() const { return static_cast<int>(points_.size()) - 1; }
    Vector3 Point(int segment, float u) const;
    const Vector3& At(int index) const;

    static constexpr int kCurveSamples = 16;

    // For a closed path the start is repeated at the end.
    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    bool closed_ = false;
    int samplesPerSegment_ = 1;
    // Arc length from the start at each sample.
    std::vector<float> cumulative_;
};

}  // namespace engine
