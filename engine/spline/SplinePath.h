#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

// A spline laid out in its object's local space and read in world space. The world samples follow the
// object: they are rebuilt when its pose has changed since the last read, or at once by Rebuild().
class SplinePath : public Component {
public:
    SplinePath() = default;
    SplinePath(const SplinePath& other) = default;

    void SetPoints(std::vector<Vector3> localPoints, SplineMode mode = SplineMode::Linear,
                   bool closed = false);
    const std::vector<Vector3>& localPoints() const { return localPoints_; }
    bool empty() const { return localPoints_.empty(); }

    void Rebuild();

    // World position at a fraction 0..1 of the path's length, so equal steps cover equal lengths.
    Vector3 Position(float fraction) const;
    float Length() const;
    const Spline& world() const;

private:
    void EnsureCurrent() const;

    std::vector<Vector3> localPoints_;
    SplineMode mode_ = SplineMode::Linear;
    bool closed_ = false;
    mutable Spline world_;
    mutable std::uint64_t builtVersion_ = 0;
};

}  // namespace engine
