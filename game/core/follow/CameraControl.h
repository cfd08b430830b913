#pragma once

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

// Makes the scene's camera follow a target (each frame, or each physics step for a physics-driven
// target), lean a little toward the centre line, orbit it, and fly to a win view.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    engine::Vector3 _offset{0, 0, 0};
    // Eased toward; its y is rewritten each frame by the lean.
    engine::Vector3 _wantedRotation{0, 0, 0};
    float _speedFollow = 5.f;
    float _speedFollowPhysic = 5.f;
    bool _isKeepPosX = false;
    bool _isKeepPosY = false;
    // Orbit speed in degrees per second, and the rate the rotation eases at.
    float _speedRotate = 5.f;
    // Its z counts from the camera's z when the flight starts.
    engine::Vector3 _posGameWin{0, 0, 0};
    engine::Vector3 _rotGameWin{0, 0, 0};
    bool _isActiveFollow = false;
    bool _isRotateAround = false;
    bool _isLookInTarget = false;
    bool _isPhysicTarget = false;
    float _initPosX = 0.f;
    float _initPosY = 0.f;

    // The lean's yaw for a target at x: toward the centre line.
    static constexpr float kLeanDegrees = 5.f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void SetTarget(engine::Transform* target, bool isPhysicTarget, bool isLookInTarget);
    void ActiveFollow(bool isActive) { _isActiveFollow = isActive; }
    void ActiveRotateAround(bool isActive) { _isRotateAround = isActive; }
    void SetSpeedFollow(float speed) { _speedFollow = speed; }

    // Turns over `time` seconds to look at where the target is now.
    void LookAtTarget(const engine::Transform* target, float time);
    // Flies to the win view over `time` seconds, turning to its rotation.
    void MoveToPosGameWin(float time);
    // Flies to the win view over `time` seconds, looking at posLook all the way.
    void MoveToPosGameWin(engine::Vector3 posLook, float time);

private:
    engine::Vector3 PosGameWin() const;
};
