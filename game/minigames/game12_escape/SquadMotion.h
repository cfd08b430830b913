#pragma once

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

// Moves shared by the squad's bodies and the guards.
namespace Game12::SquadMotion {

// Run-ins close in at this many units per second.
inline constexpr float kRunInSpeed = 2.f;

bool IsMoving(engine::Vector3 velocity);
// Sets the body's velocity (a body that is not driven stands still) and turns to face `facing`.
void Drive(engine::Rigidbody* rigid, engine::Transform* self, engine::Vector3 velocity,
           engine::Vector3 facing);
// Turns about the up axis to look along `direction` (nothing for a zero direction).
void Face(engine::Transform* self, engine::Vector3 direction);
// One frame of a run-in: straight at the target, never past it, facing it; true once within `radius`.
bool StepTowards(engine::Transform* self, const engine::Transform& target, float radius);
// Runs at the target each frame until within `radius` of it (or until it is gone).
engine::Routine RunAt(engine::Ref<engine::Transform> self, engine::Ref<engine::Transform> target,
                      float radius);

}  // namespace Game12::SquadMotion
