/*
 * Cycles a hole between closed and open. Active schedules the first opening, Open starts a
 * coroutine that slides the parts out and drains the time bar, and Close reverses this and
 * schedules the next opening. A hit closes the hole early by the same path.
 */
#include "game/minigames/game07_smash/Hole.h"

#include "engine/tween/Tween.h"

namespace Game7 {

namespace {

void Slide(const engine::Ref<engine::Transform>& part, float x, float y, bool horizontal) {
    engine::Transform* t = part.get();
    if (!t) return;
    // A part may still be moving when the hole reverses, so its running tween is dropped first.
    engine::Tween::Kill(t);
    if (horizontal)
        engine::Tween::LocalMoveX(t, x, Hole::kMoveTime);
    else
        engine::Tween::LocalMoveY(t, y, Hole::kMoveTime);
}

}  // namespace

void Hole::ScheduleOpen(float seconds) {
    // One pending opening at a time; a later one replaces it.
    CancelInvoke(_pendingOpen);
    _pendingOpen = Invoke([this] { Open(); }, seconds);
}

void Hole::Active(float m) {
    _isActive = true;
    ScheduleOpen(_timeInterval - m);
}

void Hole::DeActive() {
    _isActive = false;
    CancelInvoke(_pendingOpen);
}

void Hole::Open() {
    if (_isOpen || !_isActive) return;
    _isOpen = true;
    StartCoroutine(IE_Open());
}

engine::Routine Hole::IE_Open() {
    Slide(_leftDoor, -kOpenDoorX, 0, true);
    Slide(_rightDoor, kOpenDoorX, 0, true);
    Slide(_character, 0, kOpenFigureY, false);
    if (engine::Transform* fill = _fill.get()) {
        engine::Tween::Kill(fill);
        fill->SetLocalScale({1, 1, 1});
        engine::Tween::ScaleX(fill, 0.f, _timeHide).SetEase(engine::Ease::Linear);
    }
    co_await engine::Wait::Seconds(_timeHide);
    Close();
}

void Hole::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    Slide(_leftDoor, 0, 0, true);
    Slide(_rightDoor, 0, 0, true);
    Slide(_character, 0, kClosedFigureY, false);
    if (engine::Transform* fill = _fill.get()) {
        engine::Tween::Kill(fill);
        fill->SetLocalScale({0, 1, 1});
    }
    // The interval counts from the close: 1.5 seconds open and an interval of 2 make a cycle of
    // 3.5.
    if (_isActive) ScheduleOpen(_timeInterval);
}

void Hole::Hit() {
    if (engine::Transform* circle = _circle.get()) {
        engine::Tween::Kill(circle);
        // The callback holds a Ref, as the ring may be gone when the tween completes.
        engine::Tween::Scale(circle, 2.f, 0.5f).OnComplete([ring = engine::Ref<engine::Transform>(circle)] {
            if (engine::Transform* t = ring.get()) t->SetLocalScale({0, 0, 0});
        });
    }
    // The timed close of this opening stays pending, as it does in the original flow.
    Close();
}

}  // namespace Game7
