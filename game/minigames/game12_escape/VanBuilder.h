#pragma once

#include "engine/core/Core.h"

namespace Game12 {

class FinishPoint;

// The escape van at `at`, its back doors open toward -z: the body with its "win" collider, the two
// points the squad runs through, the doors' animator with its "close" trigger, the win view and the
// native-ad board on the roof (both hidden until the squad arrives).
FinishPoint* BuildVan(engine::Scene& scene, engine::Vector3 at);

}  // namespace Game12
