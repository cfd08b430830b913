#pragma once

#include "engine/core/Core.h"

namespace Game7 {

// A hole that opens and closes on its own timer, a figure rising in it while it is open.
class Hole : public engine::Behaviour {
public:
    // Seconds a hole stays open.
    float _timeHide = 1.5f;
    engine::Ref<engine::Transform> _character;
    engine::Ref<engine::Transform> _leftDoor;
    engine::Ref<engine::Transform> _rightDoor;
    // Scaled along x to show the time left open.
    engine::Ref<engine::Transform> _fill;
    // The hit ring.
    engine::Ref<engine::Transform> _circle;
    float _timeInterval = 2.f;

    bool IsOpen() const { return _isOpen; }
    bool IsActive() const { return _isActive; }

    void Init(float interval) { _timeInterval = interval; }
    // Starts cycling; the hole with the smallest interval m opens at once.
    void Active(float m);
    void DeActive();
    void Open();
    void Close();
    void Hit();

    static constexpr float kOpenDoorX = 2.f;
    static constexpr float kOpenFigureY = -2.f;
    static constexpr float kClosedFigureY = -5.f;
    static constexpr float kMoveTime = 0.5f;

private:
    engine::Routine IE_Open();
    void ScheduleOpen(float seconds);

    bool _isOpen = false;
    bool _isActive = false;
    engine::Scheduler::CallId _pendingOpen{};
};

}  // namespace Game7
