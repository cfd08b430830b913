#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/NeedleControl.h"

namespace Game3 {

// The needle, inactive until a candy is laid out: its tip is the object's origin and the trigger
// that cuts; the model above it leans like a needle held in a hand and is played by an animator with
// the states "Idle", "Move" (a slight wobble) and "Shake" (a quick tremble).
class NeedleBuilder {
public:
    static NeedleControl* Build(engine::Scene& scene);
};

}  // namespace Game3
