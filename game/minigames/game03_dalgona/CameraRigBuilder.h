#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/CameraControl.h"

namespace Game3 {

// The main camera as the rig, with the win effect as its first child; the intro's path over the
// room, the four poses, and the lose camera that shows the player and the guard.
class CameraRigBuilder {
public:
    static CameraControl* Build(engine::Scene& scene);
};

}  // namespace Game3
