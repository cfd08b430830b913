/*
 * Casts each frame until the ray first hits, keeps that hit and then rests; clearing IsGrounded is
 * what starts the search again.
 */
#include "game/minigames/game13_runaway/GroundChecker.h"

#include "engine/physics/Physics.h"

namespace Game13 {

void GroundChecker::Update() {
    if (IsGrounded) return;
    const engine::Vector3 origin = transform()->position() + center;
    if (auto found = engine::Physics::Raycast(origin, {0, -1, 0}, detectDistance, groundMask)) {
        hit = *found;
        IsGrounded = true;
    }
}

}  // namespace Game13
