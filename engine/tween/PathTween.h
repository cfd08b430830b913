#pragma once

#include <vector>

#include "engine/tween/TransformAccess.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Moves a transform at constant speed from where it is through the given points, optionally
// facing along the path.
class PathTween final : public TweenDriver {
public:
    PathTween(bool local, std::vector<Vector3> points, const PathOptions& options);

    void Capture(Object& target) override;
    void Apply(Object& target, float e, int increments) override;

private:
    transform_access::Position position_;
    transform_access::Rotation rotation_;
    std::vector<Vector3> waypoints_;
    PathOptions options_;
    TweenPath path_;
};

}  // namespace engine
