#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game8 {

// Follows the jumper forward and up, always centred on x = 0, and flies to the start and win views.
class CameraControl : public FollowCamera<CameraControl> {
public:
    CameraControl() { _speedFollow = 4.f; }

    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;

    engine::Vector3 FollowGoal(const engine::Vector3& targetPos) const {
        return {0.f, targetPos.y + _offset.y, targetPos.z + _offset.z};
    }

    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
};

}  // namespace Game8
