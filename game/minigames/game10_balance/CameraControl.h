#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game10 {

// Follows the walker from behind, through a fall too; zooms in on the winner.
class CameraControl : public FollowCamera<CameraControl> {
public:
    CameraControl() { _speedFollow = 4.f; }

    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;

    // A second start (a revive) keeps the offset measured at the first.
    void StartFollow() {
        if (!_isFollow) FollowCamera::StartFollow();
    }
    void MoveToPosCamWin(float time, std::function<void()> completion = {}) {
        StopFollow();
        FlyToPose(_posCamWin, time, std::move(completion));
    }
    void MoveToPosStartFollow(float time, std::function<void()> completion = {}) {
        StopFollow();
        FlyToPose(_posStartFollow, time, std::move(completion));
    }
};

}  // namespace Game10
