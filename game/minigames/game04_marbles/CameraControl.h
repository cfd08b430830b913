#pragma once

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game4 {

// The camera rig: the virtual-camera stations drive it; its first child object is the win effect.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Transform> _posCamWinLose;

    void MoveToPosCamWinLose(float time);
};

}  // namespace Game4
