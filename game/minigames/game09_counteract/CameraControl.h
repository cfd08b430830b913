#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game9 {

// Follows the player over the arena and zooms in on the winner.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    float _speedFollow = 5.f;
    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posStartFollow;
    engine::Vector3 _offset{0, 0, 0};
    bool _isFollow = false;

    void LateUpdate() override;
    void StartFollow();
    void StopFollow() { _isFollow = false; }
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    void LookAtTarget(engine::Vector3 point, float time);
    void ZoomToTarget(engine::Vector3 point, float time);
};

}  // namespace Game9
