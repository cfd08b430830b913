/*
 * Keeps points in the object's local space and a world-space Spline built from them. Reads go
 * through world(), which compares the transform's version with the one last built and rebuilds on
 * a difference.
 */
#include "engine/spline/SplinePath.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SplinePath::SetPoints(std::vector<Vector3> localPoints, SplineMode mode, bool closed) {
    localPoints_ = std::move(localPoints);
    mode_ = mode;
    closed_ = closed;
    // Zero marks the world spline as not built, so the next read rebuilds it even if the object
    // has not moved.
    builtVersion_ = 0;
}

void SplinePath::Rebuild() {
    const Transform* t = transform();
    std::vector<Vector3> points;
    points.reserve(localPoints_.size());
    for (const Vector3& p : localPoints_) points.push_back(t->TransformPoint(p));
    world_ = Spline(std::move(points), mode_, closed_);
    world_.Rebuild();
    // Recording the version last ties the built points to the pose they were transformed with.
    builtVersion_ = t->version();
}

void SplinePath::EnsureCurrent() const {
    if (builtVersion_ == 0 || builtVersion_ != transform()->version())
        const_cast<SplinePath*>(this)->Rebuild();
}

const Spline& SplinePath::world() const {
    EnsureCurrent();
    return world_;
}

Vector3 SplinePath::Position(float fraction) const {
    const Spline& s = world();
    // Going through distance gives constant speed: on a path of length 8, fraction 0.25 reads the
    // point 2 units along.
    return s.PositionAtDistance(fraction * s.Length());
}

float SplinePath::Length() const {
    return world().Length();
}

}  // namespace engine
