/*
 * Holds the stateless movement steps that Staff and other bodies share. Drive works through
 * physics velocity, while RunAt and StepTowards write positions directly, so a body should be at
 * rest before a run-in starts.
 */
#include "game/minigames/game12_escape/SquadMotion.h"

#include "engine/math/VectorMath.h"

namespace Game12::SquadMotion {

// Compares the squared length and so needs no root: 1e-10 corresponds to a length of 0.00001.
bool IsMoving(engine::Vector3 velocity) {
    return velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z >= 1e-10f;
}

void Face(engine::Transform* self, engine::Vector3 direction) {
    // Dropping the height keeps the body upright; a purely vertical direction becomes zero and
    // leaves the facing alone.
    direction.y = 0;
    if (!self || !IsMoving(direction)) return;
    self->LookAt(self->position() + direction);
}

void Drive(engine::Rigidbody* rigid, engine::Transform* self, engine::Vector3 velocity,
           engine::Vector3 facing) {
    if (rigid && !rigid->isKinematic()) rigid->SetVelocity(velocity);
    Face(self, facing);
}

// With radius 0.5, a body 0.52 away in a 0.02 s frame moves 2 * 0.02 = 0.04, ends 0.48 away and
// returns true.
bool StepTowards(engine::Transform* self, const engine::Transform& target, float radius) {
    const engine::Vector3 at = self->position();
    const engine::Vector3 to = target.position();
    if (engine::Vec3::Distance(at, to) <= radius) return true;
    self->SetPosition(engine::Vec3::MoveTowards(at, to, kRunInSpeed * engine::Time::deltaTime()));
    // Uses the position from before the move, so the direction is not zero even if the step lands
    // on the target.
    Face(self, to - at);
    return engine::Vec3::Distance(self->position(), to) <= radius;
}

// Both references are tested again each frame, since either object may be destroyed during the
// wait. The first step is taken before any wait.
engine::Routine RunAt(engine::Ref<engine::Transform> self, engine::Ref<engine::Transform> target,
                      float radius) {
    while (self && target && !StepTowards(self.get(), *target, radius)) co_await engine::Wait::NextFrame();
}

}  // namespace Game12::SquadMotion
