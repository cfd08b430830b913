#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/core/Singleton.h"
#include "game/core/follow/CameraFlight.h"

// The follow step that the mini-game cameras share: a scene singleton that keeps its offset to a
// target and eases toward it late in each frame, with the look, zoom and flight to a pose.
// A camera changes where it heads by hiding FollowGoal (and ZoomToTarget or StartFollow where its
// game differs); the base calls the derived ones through T.
template <class T>
class FollowCamera : public Singleton<T> {
public:
    FollowCamera() { this->m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _target;
    float _speedFollow = 5.f;
    engine::Vector3 _offset{0, 0, 0};
    bool _isFollow = false;

    // Over the zoom, the camera ends this far from the point on its line of sight.
    static constexpr float kZoomDistance = 10.f;
    // A flight's turn lasts this much longer than its move.
    static constexpr float kTurnExtra = 0.35f;

    void StartFollow() {
        engine::Transform* target = _target.get();
        if (!target) {
            Log::Error(engine::TypeName<T>(), ": nothing to follow");
            return;
        }
        _isFollow = true;
        _offset = this->transform()->position() - target->position();
    }
    void StopFollow() { _isFollow = false; }

    void LateUpdate() override {
        engine::Transform* target = _target.get();
        if (!_isFollow || !target) return;
        const float f = std::clamp(_speedFollow * engine::Time::deltaTime(), 0.f, 1.f);
        const engine::Vector3 at = this->transform()->position();
        const engine::Vector3 goal = static_cast<const T*>(this)->FollowGoal(target->position());
        this->transform()->SetPosition(at + (goal - at) * f);
    }

    // Where the camera heads for a target at `targetPos`.
    engine::Vector3 FollowGoal(const engine::Vector3& targetPos) const { return targetPos + _offset; }

    void LookAtTarget(engine::Vector3 point, float time) {
        engine::Tween::LookAt(this->transform(), point, time);
    }

    void ZoomToTarget(engine::Vector3 point, float time) {
        engine::Tween::Move(this->transform(), ZoomPoint(this->transform()->position(), point), time);
    }

    // kZoomDistance from `point` toward `from`; the point itself when the two coincide.
    static engine::Vector3 ZoomPoint(const engine::Vector3& from, const engine::Vector3& point) {
        const engine::Vector3 away = from - point;
        const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        if (length < 0.00001f) return point;
        return point + away * (kZoomDistance / length);
    }

protected:
    // Moves to the pose's position over `time` and turns to its rotation a little longer; following
    // is left as it is (the cameras that stop first say so).
    void FlyToPose(const engine::Ref<engine::Transform>& held, float time, std::function<void()> completion) {
        engine::Transform* pose = held.get();
        if (!pose) {
            Log::Error(engine::TypeName<T>(), ": no camera pose to move to");
            return;
        }
        CameraFlight::FlyTo(this->transform(), pose, time, kTurnExtra, std::move(completion));
    }
};
