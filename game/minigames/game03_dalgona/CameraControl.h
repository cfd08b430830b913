#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"
#include "game/shell/components/MyPath.h"

namespace Game3 {

// The camera rig: the intro's flight over the room, the zoom onto the chosen tin, the win view, and the
// second camera that shows the shot. Its first child is the win effect.
class CameraControl : public Singleton<CameraControl> {
public:
    CameraControl() { m_IsNeedDestroy = true; }

    engine::Ref<engine::GameObject> _camLose;
    engine::Ref<engine::Transform> _posCamAfterPath;
    engine::Ref<engine::Transform> _posCamChooseCase;
    engine::Ref<engine::Transform> _posCamWin;
    engine::Ref<engine::Transform> _posCamLose;
    engine::Ref<MyPath> _pathCam;
    // Height above a tin where the zoom stops.
    float _disLook = 3.f;

    void OnEnable() override;
    void OnDisable() override;

    // The flight along the path over `time`, then to the after-path pose over `time2`, then to the
    // choose-case pose over `time2`, calling callBack as that last move begins.
    void StartCamPath(float time, float time2, std::function<void()> callBack);
    void ZoomToPos(const engine::Vector3& position, float time, std::function<void()> callBack);
    void MoveToCamWin(float time);
    void MoveToCamLose(float time);
    void DisableCamLose();

private:
    void AfterPath(float time2, std::function<void()> callBack);
};

}  // namespace Game3
