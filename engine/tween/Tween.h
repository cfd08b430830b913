#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueAccess.h"

// Making tweens. Every tween has a target (the transform it moves, or the owner of a value tween)
// and dies with it. It starts on the first tween update after it is made, with the time counted from
// the moment it was made; defaults: ease OutQuad, game time, one loop, no delay.
//
//   Tween::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] { ...
//   });
//
// Other modules add their own shortcuts to this namespace (colours of images, materials, lights...),
// built on Tween::To.
namespace engine::Tween {

// Position: world or local, all axes or one.
TweenHandle Move(Transform* transform, const Vector3& to, float duration, bool snapping = false);
TweenHandle LocalMove(Transform* transform, const Vector3& to, float duration, bool snapping = false);
TweenHandle MoveX(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle MoveY(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle MoveZ(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle LocalMoveX(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle LocalMoveY(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle LocalMoveZ(Transform* transform, float to, float duration, bool snapping = false);

// Rotation to Euler angles (degrees) or to a quaternion (the shortest way).
TweenHandle Rotate(Transform* transform, const Vector3& eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Fast);
TweenHandle Rotate(Transform* transform, const Quaternion& to, float duration);
TweenHandle LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform* transform, const Quaternion& to, float duration);
// Turns to face a world point; the end rotation is worked out now, from where the transform is now.
TweenHandle LookAt(Transform* transform, const Vector3& point, float duration, LookAxis axis = LookAxis::Free,
                   const Vector3& up = axis::Up);

// Local scale.
TweenHandle Scale(Transform* transform, const Vector3& to, float duration);
TweenHandle Scale(Transform* transform, float to, float duration);
TweenHandle ScaleX(Transform* transform, float to, float duration);
TweenHandle ScaleY(Transform* transform, float to, float duration);
TweenHandle ScaleZ(Transform* transform, float to, float duration);

// Hops to `to` (world or local position) in numJumps arcs that peak jumpPower above the straight line.
TweenHandle Jump(Transform* transform, const Vector3& to, float jumpPower, int numJumps, float duration,
                 bool snapping = false);
TweenHandle LocalJump(Transform* transform, const Vector3& to, float jumpPower, int numJumps, float duration,
                      bool snapping = false);

// Punches kick towards start + punch (rotation: Euler degrees) and swing back to rest at the start;
// vibrato is swings per second, elasticity (0..1) how far they swing past the start. Linear by default.
TweenHandle PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f, bool snapping = false);
TweenHandle PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);
TweenHandle PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.f);

// Shakes of the local position, rotation (Euler degrees) and scale: never beyond `strength` on any
// axis, vibrato direction changes per second, each new direction within `randomness` degrees of
// straight back; with fadeOut the swing dies away linearly. They end exactly at the start. Linear by default.
TweenHandle ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.f, bool snapping = false, bool fadeOut = true);
TweenHandle ShakePosition(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                          float randomness = 90.f, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* transform, float duration, float strength = 90.f, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeScale(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                       float randomness = 90.f, bool fadeOut = true);

// From where the transform is through the points (world or local), at constant speed.
TweenHandle Path(Transform* transform, std::vector<Vector3> points, float duration,
                 const PathOptions& options = {});
TweenHandle LocalPath(Transform* transform, std::vector<Vector3> points, float duration,
                      const PathOptions& options = {});

namespace detail {
TweenHandle AddValue(const Object* owner, std::unique_ptr<TweenDriver> driver, float duration);
// Logs why no tween was made and returns an inert handle.
TweenHandle Refuse(const char* why);
}  // namespace detail

// A value read by getter when the tween starts and written by setter each update, up to `end`.
// T is float, double, an integer type, Vector2/3/4, Color or Quaternion (the shortest way).
// The getter and setter never run once the owner is gone, so they may hold it by plain pointer.
//   Tween::To(this, [this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 0.f, 0.25f);
template <Tweenable T>
TweenHandle To(const Object* owner, std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
    if (!getter || !setter) return detail::Refuse("a value tween needs both a getter and a setter");
    return detail::AddValue(owner,
                            std::make_unique<PropertyTween<T, ValueAccess<T>>>(
                                ValueAccess<T>{std::move(getter), std::move(setter)}, end),
                            duration);
}

// A value running from `from` to `to`, handed to onValue each update.
template <Tweenable T>
TweenHandle Value(const Object* owner, const T& from, const T& to, float duration,
                  std::type_identity_t<std::function<void(T)>> onValue) {
    return To<T>(
        owner, [from] { return from; }, std::move(onValue), to, duration);
}

// Calls fn once after `seconds` (zero: on the next tween update), on real time unless told otherwise.
TweenHandle DelayedCall(const Object* owner, float seconds, std::function<void()> fn,
                        bool ignoreTimeScale = true);

// An empty sequence owned by owner, to be filled with Append, Join, Insert...
TweenSequence Sequence(const Object* owner);

// Kills every tween of target (see TweenManager::Kill). Returns how many.
int Kill(const Object* target, bool complete = false);
int KillById(std::int64_t id, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace engine::Tween
