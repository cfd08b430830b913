#pragma once

#include "engine/tween/TransformAccess.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Arcs a transform's position to an end point in a number of hops, each peaking jumpPower above the
// straight line from start to end. It lands exactly on the end.
class JumpTween final : public TweenDriver {
public:
    JumpTween(bool local, const Vector3& end, float jumpPower, int numJumps, bool snapping);

    void Capture(Object& target) override;
    void Apply(Object& target, float e, int increments) override;
    bool SetRelative(bool relative) override;
    bool ChangeValues(const std::type_info& type, const void* start, const void* end) override;

private:
    transform_access::Position access_;
    Vector3 start_{0.f};
    Vector3 end_;
    float jumpPower_;
    int numJumps_;
    bool snapping_;
    bool relative_ = false;
    bool startFixed_ = false;
};

}  // namespace engine
