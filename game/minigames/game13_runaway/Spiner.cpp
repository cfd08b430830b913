/*
 * Turns the pivot at a frame-rate independent speed, with the sign fixed in Start.
 */
#include "game/minigames/game13_runaway/Spiner.h"

namespace Game13 {

void Spiner::Update() {
    engine::Transform* part = pivot.get();
    if (!part) return;
    part->Rotate(axis * (rotateSpeed * static_cast<float>(direction) * engine::Time::deltaTime()), false);
}

}  // namespace Game13
