#pragma once

#include <vector>

#include "engine/tween/TransformOffset.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Shakes a transform around its start. The offset runs in straight lines between random points:
// vibrato is the number of direction changes per second, randomness (degrees) how far each new
// direction may stray from straight back. No axis goes beyond its strength; with fadeOut the swing
// shrinks linearly to nothing. It always ends exactly at the start.
class ShakeTween final : public TweenDriver {
public:
    ShakeTween(OffsetTarget what, const Vector3& strength, float duration, int vibrato, float randomness,
               bool fadeOut, bool snapping);

    void Capture(Object& target) override;
    void Apply(Object& target, float e, int increments) override;
    Ease defaultEase() const override { return Ease::Linear; }

private:
    Vector3 Direction(const Vector3& previous) const;

    TransformOffset offset_;
    Vector3 strength_;
    int segments_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vector3> points_;
};

}  // namespace engine
