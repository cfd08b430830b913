#pragma once

#include "engine/core/Core.h"

namespace Game12 {

class ElectricController;

// The walled compound: the yard, its outer walls and the inner wall with its gate.
void BuildCompound(engine::Scene& scene);

// An electric floor over the box from `min` to `max` (x and z), live or not at the start, with its
// button at `button`.
ElectricController* BuildElectricFloor(engine::Transform* parent, const char* name, engine::Vector2 min,
                                       engine::Vector2 max, bool live, engine::Vector3 button);

}  // namespace Game12
