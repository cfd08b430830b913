#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/Bounds.h"

namespace Game4 {

struct YardParts {
    // Above the pit, where the level's pre-placed balls are laid out from.
    engine::Transform* hole = nullptr;
    // The play area a thrown ball must stay in.
    engine::Bounds yard;
};

// The yard: dirt tagged "Ground" inside a low kerb, on a lawn; the pit ahead of the throw line with
// its "Hole" trigger, which holds a ball resting at the pit's bottom.
YardParts BuildYard(engine::Scene& scene);

}  // namespace Game4
