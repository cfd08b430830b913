#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Game12 {

class EnemyStateMachine;

// The compound's four guards: two walking across the yard, a sentry behind the gate turning on the
// spot, and one by the van looking back and forth. None can see the start or reach a wall with its cone.
std::vector<EnemyStateMachine*> BuildGuards(engine::Scene& scene);

}  // namespace Game12
