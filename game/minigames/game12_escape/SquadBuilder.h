#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Game12 {

class PlayerController;
class Staff;

// The leader at `at`, in the equipped skin, with the squad's manager, member handle and detector.
PlayerController* BuildLeader(engine::Scene& scene, engine::Vector3 at);
// A free staff member standing grey and frozen at `at`, turned to `yaw`.
Staff* BuildStaff(engine::Transform* parent, int index, engine::Vector3 at, float yaw);

}  // namespace Game12
