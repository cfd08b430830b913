/*
 * Moves a blade to and fro between two ends given as offsets from where the saw stood at Start.
 */
#include "game/minigames/game13_runaway/Saw.h"

#include "engine/math/VectorMath.h"

namespace Game13 {

void Saw::Start() {
    center = transform()->position();
    currentTarget = center + pointA;
}

void Saw::Update() {
    engine::Transform* blade = sawMoveable.get();
    if (!blade) return;
    const float step = moveSpeed * engine::Time::deltaTime();
    // Turns round once the end is within one step: at speed 2.4 and 60 frames a second, within
    // 0.04.
    if (engine::Vec3::Distance(blade->position(), currentTarget) <= step) {
        const bool atA = engine::Vec3::SqrDistance(currentTarget, center + pointA) < 1e-10f;
        currentTarget = center + (atA ? pointB : pointA);
    }
    blade->SetPosition(engine::Vec3::MoveTowards(blade->position(), currentTarget, step));
}

}  // namespace Game13
