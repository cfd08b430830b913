#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game11 {

// The rig that follows the climber up the wall, always from the same depth in front of it; the
// camera itself (the one that shakes) hangs under it beside the win effect, its first child.
class CameraControl : public FollowCamera<CameraControl> {
public:
    CameraControl() { _speedFollow = 4.f; }

    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;

    static constexpr float kDepth = -25.f;

    engine::Vector3 FollowGoal(const engine::Vector3& targetPos) const {
        return {targetPos.x + _offset.x, targetPos.y + _offset.y, kDepth};
    }

    void MoveToPosCamWin(float time, std::function<void()> completion = {});
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    // Turns to the point's pitch and roll, keeping the heading straight at the wall.
    void LookAtTarget(engine::Vector3 point, float time);
    // As the shared zoom, but across the wall the rig goes to x = 0.
    void ZoomToTarget(engine::Vector3 point, float time);
};

}  // namespace Game11
