#pragma once

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game5 {

// Follows the rope during play and moves to the win or loss pose at the end.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _posFollow;
    float _speedFollow = 2.f;
    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posCamLose;
    engine::Vector3 _offset{0.f, 0.f, 0.f};
    bool _isFollow = false;

    void Start() override;
    void LateUpdate() override;

    void MoveToPosCamWin(float time);
    void MoveToPosCamLose(float time);

private:
    void MoveTo(const engine::Transform* pose, float time);
};

}  // namespace Game5
