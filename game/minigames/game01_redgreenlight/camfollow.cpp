/*
 * Keeps the camera rig at the player's position plus an offset measured once at start, closing
 * part of the gap each frame.
 */
#include "game/minigames/game01_redgreenlight/camfollow.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"

void camfollow::Start() {
    playercont = engine::Object::FindObjectOfType<PlayerController>();
    if (PlayerController* player = playercont.get()) {
        playercContainer = player->gameObject();
        offset = transform()->position() - player->transform()->position();
    }
}

void camfollow::LateUpdate() {
    PlayerController* player = playercont.get();
    if (!player) return;
    const engine::Vector3 target = player->transform()->position() + offset;
    // At speed 4 a 0.02 s frame covers 0.08 of the gap; the clamp stops a frame over 0.25 s from
    // overshooting.
    const float t = engine::Mathf::Clamp01(speed * engine::Time::deltaTime());
    transform()->SetPosition(engine::Vec3::Lerp(transform()->position(), target, t));
    if (_isLookAtTarget) transform()->LookAt(player->transform()->position() + engine::Vector3(0, 1, 0));
}

void camfollow::ActiveLookAtTarget() {
    _isLookAtTarget = true;
    // A repeated call lowers the rig by one more unit.
    offset.y -= 1.f;
}
