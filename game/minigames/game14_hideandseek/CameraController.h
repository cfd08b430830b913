#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game14 {

// Flies between the scene's views and follows the player during play.
class CameraController : public Singleton<CameraController> {
public:
    CameraController() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    float _speedFollow = 4.f;
    engine::Ref<engine::Transform> _default;
    engine::Ref<engine::Transform> _intro;
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _win;
    engine::Ref<engine::Transform> _lose;
    engine::Vector3 _offset{0, 0, 0};
    bool _isFollow = false;

    static constexpr float kTurnExtra = 0.35f;
    static constexpr float kZoomDistance = 10.f;

    void Start() override;
    void LateUpdate() override;

    void MoveToPos(engine::Transform* anchor, float time, std::function<void()> completion = {});
    void MoveToPosStartFollow(float time, std::function<void()> completion = {});
    void MoveToPosCamWin(float time, std::function<void()> completion = {});
    void StartFollow();
    void StopFollow() { _isFollow = false; }
    void LookAtTarget(engine::Vector3 point, float time);
    void ZoomToTarget(engine::Vector3 point, float time);
};

}  // namespace Game14
