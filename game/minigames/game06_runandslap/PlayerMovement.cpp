#include "game/minigames/game06_runandslap/PlayerMovement.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "game/core/utils/TouchUtility.h"

namespace Game6 {

namespace {

// Touches come in window pixels; the steering is tuned on the 1080-wide reference screen.
engine::Vector2 ToReference(engine::Vector2 pixels) {
    const float width = static_cast<float>(engine::Screen::width());
    return width > 0 ? pixels * (1080.f / width) : pixels;
}

}  // namespace

void PlayerMovement::ReadTouch() {
    if (TouchUtility::TouchCount() == 0) return;
    const engine::Touch touch = TouchUtility::GetTouch(0);
    const engine::Vector2 at = ToReference(touch.position);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            _posTouch = at;
            break;
        case engine::TouchPhase::Moved:
            _deltaTouch = at - _posTouch;
            _posTouch = at;
            break;
        // A cancelled touch stops the steering as a lifted one does; a resting finger keeps it.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            _deltaTouch = {0, 0};
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void PlayerMovement::Update() {
    if (!_isActive) return;
    ReadTouch();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 at = transform()->position();
    at.z += _speedMoveZ * dt;
    if (_deltaTouch.x != 0.f) at.x += _deltaTouch.x * _speedMoveX * dt;
    at.x = std::clamp(at.x, _clampX.x, _clampX.y);
    transform()->SetPosition(at);
}

}  // namespace Game6
