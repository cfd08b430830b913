#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"

class enemCtr;

namespace Game1 {

// The intro: the doll faces the crowd until the player taps; then the camera blends behind the
// player, the doll turns to the wall and play begins.
class PanelBegin : public engine::Behaviour {
public:
    static constexpr float kDollTurnSeconds = 1.2f;
    static constexpr float kStartDelaySeconds = 1.5f;

    engine::Ref<enemCtr> boss;
    engine::Ref<engine::GameObject> goTap;
    engine::Ref<engine::GameObject> goRoundBar;
    engine::Ref<engine::CameraBrain> mainCam;
    engine::Ref<engine::VirtualCamera> camBegin;
    engine::Ref<engine::VirtualCamera> camInGame;

    void MoveToPlay();

private:
    engine::Task IE_StartAfterDelay();
};

}  // namespace Game1
