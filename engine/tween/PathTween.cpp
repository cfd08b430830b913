/*
 * Builds a path from the target's position at capture through the waypoints, then places the
 * target by distance along it and can turn it to face ahead. Apply does nothing until Capture has
 * produced a path.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"

namespace engine {

PathTween::PathTween(bool local, std::vector<Vector3> points, const PathOptions& options)
    : position_{local}, rotation_{local}, waypoints_(std::move(points)), options_(options) {}

void PathTween::Capture(Object& target) {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(position_.Get(target));
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = TweenPath(std::move(points), options_.type, options_.closed);
}

void PathTween::Apply(Object& target, float e, int increments) {
    if (path_.empty()) return;
    const float length = path_.Length();
    const float d = std::clamp(e, 0.f, 1.f) * length;
    // Each completed increment carries on from where the last one ended, displaced by the path's
    // start-to-end vector.
    const Vector3 shift = (path_.End() - path_.Start()) * static_cast<float>(increments);
    position_.Set(target, path_.PositionAtDistance(d) + shift);
    if (options_.lookAhead < 0.f || length <= 0.f) return;
    // Face along the chord that ends at the look-ahead point; at the end, along the last stretch.
    const float step = std::max(options_.lookAhead, 0.001f) * length;
    const float ahead = std::min(d + step, length);
    const Vector3 dir =
        path_.PositionAtDistance(ahead) - path_.PositionAtDistance(std::max(ahead - step, 0.f));
    // A chord of almost no length has no direction, so the rotation is left as it was.
    if (glm::dot(dir, dir) > 1e-12f) rotation_.Set(target, Quat::LookRotation(dir, options_.up));
}

}  // namespace engine
