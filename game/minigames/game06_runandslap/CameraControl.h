#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/follow/FollowCamera.h"

namespace Game6 {

// Follows the runner from behind, then flies to the duel view for good.
class CameraControl : public FollowCamera<CameraControl> {
public:
    engine::Ref<engine::Transform> _posCamFight;

    void OnEnable() override;

    // Named so in the game: the flight to the duel view.
    void MoveToPosCamWin(float time, std::function<void()> callBack = {});

private:
    bool _started = false;
};

}  // namespace Game6
