#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game10 {

// Follows the walker from behind, through a fall too; zooms in on the winner.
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
    void LookAtTarget(engine::Vector3 point, float time);
    // Over `time`, to 10 units from the point on the line toward the camera (onto it when that close).
    void ZoomToTarget(engine::Vector3 point, float time);
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});

    static constexpr float kZoomDistance = 10.f;
};

}  // namespace Game10
