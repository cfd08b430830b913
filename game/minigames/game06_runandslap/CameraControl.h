#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game6 {

// Follows the runner from behind, then flies to the duel view for good.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    float _speedFollow = 5.f;
    engine::Ref<engine::Transform> _posCamFight;
    engine::Vector3 _offset{0, 0, 0};
    bool _isFollow = false;

    void OnEnable() override;
    void LateUpdate() override;

    // Named so in the game: the flight to the duel view.
    void MoveToPosCamWin(float time, std::function<void()> callBack = {});
    void LookAtTarget(engine::Vector3 target, float time);

    static constexpr float kTurnExtra = 0.35f;

private:
    bool _started = false;
};

}  // namespace Game6
