#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game8 {

// Follows the jumper forward and up, always centred on x = 0, and flies to the start and win views.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    float _speedFollow = 4.f;
    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;
    engine::Vector3 _offset{0, 0, 0};
    bool _isFollow = false;

    void LateUpdate() override;

    void StartFollow();
    void StopFollow() { _isFollow = false; }
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
    void LookAtTarget(engine::Vector3 point, float time);

    static constexpr float kTurnExtra = 0.35f;

private:
    void MoveTo(const engine::Ref<engine::Transform>& pose, float time, std::function<void()> completion);
};

}  // namespace Game8
