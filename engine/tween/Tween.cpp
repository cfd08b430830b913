/*
 * Turns the public shortcuts into tweens. A shortcut picks a driver, fixes its end values and
 * passes it to Make, which hands it over to the TweenManager and gives the caller a handle. Plain
 * moves, scales and turns to a quaternion share PropertyTween with an accessor from
 * transform_access; Euler rotations, jumps, punches, shakes and paths have driver classes of their
 * own. Making anything needs a running engine, otherwise an error is logged and an empty handle
 * returned. Killing and querying need no engine and then report nothing. No state is kept here.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tween {

namespace {

namespace ta = transform_access;

// Finds the manager for the calls that make something. The engine is tested before
// TweenManager::Get is reached; callers must handle the null that follows the logged error.
TweenManager* Manager(const char* what) {
    if (!Engine::TryGet()) {
        Log::Error("Tween ", what, ": no engine is running; no tween was made");
        return nullptr;
    }
    return &TweenManager::Get();
}

// The common way in for all single tweens. The driver may be null, for a tween that just lets time
// pass. Without a manager the driver is destroyed on return and the handle is empty. The text in
// what serves both the error message and the manager.
TweenHandle Make(const char* what, const Object* target, std::unique_ptr<TweenDriver> driver,
                 float duration) {
    TweenManager* m = Manager(what);
    return m ? m->Add(target, std::move(driver), duration, what) : TweenHandle();
}

// T is named by the caller and Access is deduced from the accessor passed in. The accessor decides
// the property, the space and the axes, so a new property needs a new accessor rather than a new
// driver.
template <class T, class Access>
TweenHandle MakeProperty(const char* what, Transform* transform, Access access, const T& end, float duration,
                         bool snapping = false) {
    return Make(what, transform, std::make_unique<PropertyTween<T, Access>>(access, end, snapping), duration);
}

// These bits must match the order that transform_access reads them in: bit 0 for x, 1 for y, 2 for
// z.
constexpr unsigned kX = 0b001;
constexpr unsigned kY = 0b010;
constexpr unsigned kZ = 0b100;

// Puts value on one axis and zero on the others: OnAxis(kY, 3) is (0, 3, 0). The zeros do not
// reach the transform as long as the accessor has the same mask. A mask of two axes matches none
// of the tests and gives a zero vector.
Vector3 OnAxis(unsigned mask, float value) {
    return {mask == kX ? value : 0.f, mask == kY ? value : 0.f, mask == kZ ? value : 0.f};
}

}  // namespace

namespace detail {
// Lets the templates in the header reach Make, which is private to this source file.
TweenHandle AddValue(const Object* owner, std::unique_ptr<TweenDriver> driver, float duration) {
    return Make("value", owner, std::move(driver), duration);
}

// The empty handle is the same result as when Make finds no engine, so callers have one kind of
// failure to deal with.
TweenHandle Refuse(const char* why) {
    Log::Error("Tween: ", why, "; no tween was made");
    return TweenHandle();
}
}  // namespace detail

// Moves ---------------------------------------------------------------------------------------------

TweenHandle Move(Transform* transform, const Vector3& to, float duration, bool snapping) {
    // The flag in the accessor chooses the space: false is world, true is local.
    return MakeProperty<Vector3>("move", transform, ta::Position{false}, to, duration, snapping);
}

TweenHandle LocalMove(Transform* transform, const Vector3& to, float duration, bool snapping) {
    return MakeProperty<Vector3>("local move", transform, ta::Position{true}, to, duration, snapping);
}

// The same axis goes in twice, as the accessor's mask and as the place of the value; the two must
// agree, or a zero would be written. Y and z stay free for other tweens.
TweenHandle MoveX(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("move x", transform, ta::Position{false, kX}, OnAxis(kX, to), duration,
                                 snapping);
}

TweenHandle MoveY(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("move y", transform, ta::Position{false, kY}, OnAxis(kY, to), duration,
                                 snapping);
}

TweenHandle MoveZ(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("move z", transform, ta::Position{false, kZ}, OnAxis(kZ, to), duration,
                                 snapping);
}

// Here x is the local position's axis, so a turned parent turns the direction of the move too.
TweenHandle LocalMoveX(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("local move x", transform, ta::Position{true, kX}, OnAxis(kX, to), duration,
                                 snapping);
}

TweenHandle LocalMoveY(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("local move y", transform, ta::Position{true, kY}, OnAxis(kY, to), duration,
                                 snapping);
}

TweenHandle LocalMoveZ(Transform* transform, float to, float duration, bool snapping) {
    return MakeProperty<Vector3>("local move z", transform, ta::Position{true, kZ}, OnAxis(kZ, to), duration,
                                 snapping);
}

// Rotations -----------------------------------------------------------------------------------------

TweenHandle Rotate(Transform* transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    // The angles are passed on as they are, because a quaternion can't tell a turn of 720 degrees
    // from none, and the mode decides how the turn travels.
    return Make("rotate", transform, std::make_unique<RotateTween>(false, eulerDegrees, mode), duration);
}

TweenHandle Rotate(Transform* transform, const Quaternion& to, float duration) {
    // Normalised because only a unit quaternion stands for a pure rotation; callers may pass one
    // that has drifted in length.
    return MakeProperty<Quaternion>("rotate", transform, ta::Rotation{false}, glm::normalize(to), duration);
}

TweenHandle LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    return Make("local rotate", transform, std::make_unique<RotateTween>(true, eulerDegrees, mode), duration);
}

// The target is relative to the parent, so the transform still follows a parent that turns during
// the tween.
TweenHandle LocalRotate(Transform* transform, const Quaternion& to, float duration) {
    return MakeProperty<Quaternion>("local rotate", transform, ta::Rotation{true}, glm::normalize(to),
                                    duration);
}

TweenHandle LookAt(Transform* transform, const Vector3& point, float duration, LookAxis axis,
                   const Vector3& up) {
    // This test has to come before the position is read. A null or dead transform still goes
    // through Make, with no driver, so that it is handled in the same place as for the other
    // shortcuts.
    if (!transform || !transform->IsAlive()) return Make("look at", transform, nullptr, duration);
    Vector3 dir = point - transform->position();
    // Dropping the height keeps the turn level. A point straight above then leaves a zero
    // direction, which the length test below catches: it compares the squared length, so anything
    // nearer than about a millionth of a unit counts as no direction.
    if (axis == LookAxis::YawOnly) dir.y = 0.f;
    // Nothing to face (the point is where the transform is): it keeps its rotation.
    const Quaternion end = glm::dot(dir, dir) > 1e-12f ? Quat::LookRotation(dir, up) : transform->rotation();
    // World space, because the direction was taken from world positions.
    return MakeProperty<Quaternion>("look at", transform, ta::Rotation{false}, end, duration);
}

// Scale ---------------------------------------------------------------------------------------------

TweenHandle Scale(Transform* transform, const Vector3& to, float duration) {
    return MakeProperty<Vector3>("scale", transform, ta::Scale{}, to, duration);
}

// Vector3(to) fills all three axes, so 2 means (2, 2, 2), whatever proportions the transform had
// before.
TweenHandle Scale(Transform* transform, float to, float duration) {
    return MakeProperty<Vector3>("scale", transform, ta::Scale{}, Vector3(to), duration);
}

// The accessor's single field is the mask, so y and z keep the scale they have at each write.
TweenHandle ScaleX(Transform* transform, float to, float duration) {
    return MakeProperty<Vector3>("scale x", transform, ta::Scale{kX}, OnAxis(kX, to), duration);
}

TweenHandle ScaleY(Transform* transform, float to, float duration) {
    return MakeProperty<Vector3>("scale y", transform, ta::Scale{kY}, OnAxis(kY, to), duration);
}

TweenHandle ScaleZ(Transform* transform, float to, float duration) {
    return MakeProperty<Vector3>("scale z", transform, ta::Scale{kZ}, OnAxis(kZ, to), duration);
}

// Jumps, punches, shakes ----------------------------------------------------------------------------

TweenHandle Jump(Transform* transform, const Vector3& to, float jumpPower, int numJumps, float duration,
                 bool snapping) {
    // The first argument picks the space, false for world here and true in LocalJump; the target
    // is read in that space.
    return Make("jump", transform, std::make_unique<JumpTween>(false, to, jumpPower, numJumps, snapping),
                duration);
}

TweenHandle LocalJump(Transform* transform, const Vector3& to, float jumpPower, int numJumps, float duration,
                      bool snapping) {
    return Make("local jump", transform, std::make_unique<JumpTween>(true, to, jumpPower, numJumps, snapping),
                duration);
}

// The duration goes in twice: to the driver along with vibrato, which counts per second, and to
// Make as the length of the tween. Both must be the same value.
TweenHandle PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                          float elasticity, bool snapping) {
    return Make("punch position", transform,
                std::make_unique<PunchTween>(OffsetTarget::LocalPosition, punch, duration, vibrato,
                                             elasticity, snapping),
                duration);
}

// The last driver argument is snapping, which has no meaning for a rotation and is therefore fixed
// to false.
TweenHandle PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                          float elasticity) {
    return Make("punch rotation", transform,
                std::make_unique<PunchTween>(OffsetTarget::LocalRotation, punch, duration, vibrato,
                                             elasticity, false),
                duration);
}

// The punch is added to the scale, not multiplied: 0.5 on a scale of 2 aims for 2.5.
TweenHandle PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                       float elasticity) {
    return Make(
        "punch scale", transform,
        std::make_unique<PunchTween>(OffsetTarget::LocalScale, punch, duration, vibrato, elasticity, false),
        duration);
}

// Mind the order of the two flags: this function takes snapping before fadeOut, ShakeTween takes
// fadeOut first. Both are bool, so the compiler would accept a swap. The number of segments is
// fixed here from vibrato and duration.
TweenHandle ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    return Make("shake position", transform,
                std::make_unique<ShakeTween>(OffsetTarget::LocalPosition, strength, duration, vibrato,
                                             randomness, fadeOut, snapping),
                duration);
}

// The same strength on all axes; the Vector3 argument selects the overload above.
TweenHandle ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

// Strength is in Euler degrees, and its sign is dropped by ShakeTween.
TweenHandle ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato,
                          float randomness, bool fadeOut) {
    return Make("shake rotation", transform,
                std::make_unique<ShakeTween>(OffsetTarget::LocalRotation, strength, duration, vibrato,
                                             randomness, fadeOut, false),
                duration);
}

TweenHandle ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// Strength is added to the scale: 1 on a scale of 1 may swing between 0 and 2.
TweenHandle ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                       float randomness, bool fadeOut) {
    return Make("shake scale", transform,
                std::make_unique<ShakeTween>(OffsetTarget::LocalScale, strength, duration, vibrato,
                                             randomness, fadeOut, false),
                duration);
}

// One strength limits each axis on its own. The random directions still differ per axis, so the
// shape is stretched rather than scaled evenly.
TweenHandle ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakeScale(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// Paths ---------------------------------------------------------------------------------------------

TweenHandle Path(Transform* transform, std::vector<Vector3> points, float duration,
                 const PathOptions& options) {
    // Tested before the points are moved into the driver, since afterwards the vector can't be
    // relied on. It is just a warning: the tween is made all the same and has its duration.
    if (points.empty()) Log::Warning("Tween path: no points; the transform stays where it is");
    return Make("path", transform, std::make_unique<PathTween>(false, std::move(points), options), duration);
}

// As Path, but the points are read in the parent's space.
TweenHandle LocalPath(Transform* transform, std::vector<Vector3> points, float duration,
                      const PathOptions& options) {
    if (points.empty()) Log::Warning("Tween local path: no points; the transform stays where it is");
    return Make("local path", transform, std::make_unique<PathTween>(true, std::move(points), options),
                duration);
}

// Calls and sequences -------------------------------------------------------------------------------

TweenHandle DelayedCall(const Object* owner, float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    // No driver, as there is nothing to animate: the tween runs for the given seconds and its
    // completion calls fn. Being an ordinary tween of owner, it can be killed through owner, for
    // instance with Kill, before fn has run.
    TweenHandle h = Make("delayed call", owner, nullptr, seconds);
    return h.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
}

// Goes to the manager directly, not through Make, because a new sequence has neither a driver nor
// a duration.
TweenSequence Sequence(const Object* owner) {
    TweenManager* m = Manager("sequence");
    return m ? m->AddSequence(owner) : TweenSequence();
}

// Uses Current rather than Manager: with no manager there is nothing to kill, so the answer is 0
// and no error is logged.
int Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(target, complete) : 0;
}

// Picks tweens by number instead of by target; without a manager it also returns 0.
int KillById(std::int64_t id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillById(id, complete) : 0;
}

// The null test comes first, so without a manager the answer is false.
bool IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace engine::Tween
