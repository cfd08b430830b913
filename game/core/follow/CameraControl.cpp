/*
 * Moves the camera after its target by easing a fraction of the remaining distance each step.
 * _isPhysicTarget decides whether Update or FixedUpdate does the following, so the two do not both
 * move it; orbiting stays in Update for either kind. The win flights are tweens on the same
 * transform and do not switch following off, so ActiveFollow(false) belongs before them if
 * following is on.
 */
#include "game/core/follow/CameraControl.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Tween.h"

void CameraControl::Awake() {
    Singleton<CameraControl>::Awake();
    // The base Awake may have marked this instance for destruction, in which case there is no
    // start position worth recording.
    if (pendingDestroyed()) return;
    const engine::Vector3 at = transform()->position();
    _initPosX = at.x;
    _initPosY = at.y;
}

void CameraControl::SetTarget(engine::Transform* target, bool isPhysicTarget, bool isLookInTarget) {
    _target = target;
    _isPhysicTarget = isPhysicTarget;
    _isLookInTarget = isLookInTarget;
}

void CameraControl::Update() {
    const engine::Transform* target = _target.get();
    if (!target) return;
    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime();
    // Comes before the follow check, so the orbit also runs with following off or with a
    // physics-driven target.
    if (_isRotateAround) self->RotateAround(target->position(), engine::axis::Up, -(dt * _speedRotate));
    if (!_isActiveFollow || _isPhysicTarget) return;

    const engine::Vector3 aim = target->position();
    const engine::Vector3 wanted{_isKeepPosX ? _initPosX : aim.x + _offset.x,
                                 _isKeepPosY ? _initPosY : aim.y + _offset.y, aim.z + _offset.z};
    // With a frame of 0.02 s and speed 5 the camera covers 0.1 of the remaining distance. The
    // clamp keeps a long frame from carrying it past the wanted position.
    self->SetPosition(engine::Vec3::Lerp(self->position(), wanted, std::clamp(dt * _speedFollow, 0.f, 1.f)));

    // The side depends on the target's world x, not on the camera's: x = 2 gives a yaw of -5
    // degrees, x = -2 gives 5, and exactly 0 gives none.
    _wantedRotation.y = aim.x > 0.f ? -kLeanDegrees : aim.x < 0.f ? kLeanDegrees : 0.f;
    self->SetRotation(
        engine::Quat::Slerp(self->rotation(), engine::Quat::Euler(_wantedRotation), dt * _speedRotate));
    // Has to come last, as it replaces the eased rotation set just above.
    if (_isLookInTarget) self->LookAt(*target);
}

void CameraControl::FixedUpdate() {
    const engine::Transform* target = _target.get();
    if (!target || !_isActiveFollow || !_isPhysicTarget) return;
    engine::Transform* self = transform();
    const engine::Vector3 aim = target->position();
    const engine::Vector3 wanted{_isKeepPosX ? 0.f : aim.x + _offset.x, aim.y + _offset.y, aim.z + _offset.z};
    const float t = std::clamp(engine::Time::fixedDeltaTime() * _speedFollowPhysic, 0.f, 1.f);
    self->SetPosition(engine::Vec3::Lerp(self->position(), wanted, t));
    if (_isLookInTarget) self->LookAt(*target);
}

// Aims without changing _target, so the followed object stays the same.
void CameraControl::LookAtTarget(const engine::Transform* target, float time) {
    if (!target) return;
    engine::Tween::LookAt(transform(), target->position(), time);
}

// x and y are absolute while z is added to the camera's current z: a _posGameWin.z of -4 with the
// camera at 50 gives 46. A second call therefore counts from wherever the first flight has brought
// the camera.
engine::Vector3 CameraControl::PosGameWin() const {
    return {_posGameWin.x, _posGameWin.y, _posGameWin.z + transform()->position().z};
}

void CameraControl::MoveToPosGameWin(float time) {
    engine::Tween::Move(transform(), PosGameWin(), time);
    engine::Tween::Rotate(transform(), _rotGameWin, time);
}

// Ignores _rotGameWin: the rotation is set again on each update of the move, so posLook stays in
// view while the position changes. The Ref is checked each time in case the camera goes away
// during the flight.
void CameraControl::MoveToPosGameWin(engine::Vector3 posLook, float time) {
    engine::Transform* self = transform();
    engine::Ref<engine::Transform> held(self);
    engine::Tween::Move(self, PosGameWin(), time).OnUpdate([held, posLook] {
        if (engine::Transform* t = held.get()) t->LookAt(posLook);
    });
}
