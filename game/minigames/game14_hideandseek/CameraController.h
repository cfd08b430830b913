#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game14 {

// Flies between the scene's views and follows the player during play.
class CameraController : public FollowCamera<CameraController> {
public:
    CameraController() { _speedFollow = 4.f; }

    engine::Ref<engine::Transform> _default;
    engine::Ref<engine::Transform> _intro;
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _win;
    engine::Ref<engine::Transform> _lose;

    void Start() override;

    void MoveToPos(const engine::Ref<engine::Transform>& anchor, float time,
                   std::function<void()> completion = {});
    // Follows from where the start view leaves it; following goes on during the flight.
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
};

}  // namespace Game14
