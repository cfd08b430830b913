#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game9 {

// Follows the player over the arena and zooms in on the winner.
class CameraControl : public FollowCamera<CameraControl> {
public:
    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;

    // These two keep following as it was; nothing in this game calls them.
    void MoveToPosCamWin(float time, std::function<void()> completion = {}) {
        FlyToPose(_posCamWin, time, std::move(completion));
    }
    void MoveToPosStartFollow(float time, std::function<void()> completion = {}) {
        FlyToPose(_posStartFollow, time, std::move(completion));
    }
};

}  // namespace Game9
