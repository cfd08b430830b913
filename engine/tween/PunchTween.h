#pragma once

#include "engine/tween/TransformOffset.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Kicks a transform towards start + punch and lets it swing back and forth around the start, dying
// out to rest exactly at the start. vibrato is swings per second; elasticity (0..1) scales the swings
// past the start.
class PunchTween final : public TweenDriver {
public:
    PunchTween(OffsetTarget what, const Vector3& punch, float duration, int vibrato, float elasticity,
               bool snapping);

    void Capture(Object& target) override { offset_.Capture(target); }
    void Apply(Object& target, float e, int increments) override;
    Ease defaultEase() const override { return Ease::Linear; }

private:
    TransformOffset offset_;
    Vector3 punch_;
    float halfSwings_;
    float elasticity_;
};

}  // namespace engine
