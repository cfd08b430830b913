/*
 * Turns the stick's horizontal value into a direction each frame and passes it to MembersManager.
 * The crowd gets the call even when the screen is not held: Member::Move tests that itself, so
 * falling and idling go on.
 */
#include "game/minigames/game13_runaway/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game13_runaway/MembersManager.h"

namespace Game13 {

void PlayerController::Awake() {
    Singleton::Awake();
    Body = transform();
}

void PlayerController::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerController::OnRevive);
}

void PlayerController::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerController::OnRevive);
    Singleton::OnDestroy();
}

// Turns straight ahead about the up axis: with the default 60 degrees, h = 0.5 steers 30 degrees
// off.
engine::Vector3 PlayerController::Direction(float h) const {
    return engine::Vec3::Normalized(engine::Quat::AngleAxis(h * maxAngleRotate, engine::axis::Up) *
                                    engine::axis::Forward);
}

bool PlayerController::IsScreenHeld() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void PlayerController::Update() {
    if (!IsActive || ManualMove) return;
    const engine::Joystick* stick = joystick.get();
    // Without a stick the crowd runs straight.
    const float h = stick ? stick->Horizontal() : 0.f;
    if (MembersManager* manager = MembersManager::I()) manager->MoveMyMembers(Direction(h));
}

}  // namespace Game13
