#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// Sits beside a Camera and drives it, after LateUpdate, to the live virtual camera. A change of the live
// choice blends from wherever the camera is at that moment (also in the middle of another blend) over
// defaultBlend; the first virtual camera the brain ever shows is a cut. With no active virtual camera
// the camera stays where it is.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    // The default blend as a delay game code can wait for; 0 for a cut.
    float DefaultBlendTime() const { return defaultBlend.duration(); }
    bool IsBlending() const { return blending_; }
    VirtualCamera* ActiveVirtualCamera() const;

    void ManualUpdate(float dt);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A copied camera starts as if it had never shown a virtual camera.
    void OnCloned() override {
        active_.Reset();
        everLive_ = blending_ = false;
    }

private:
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> active_;
    bool everLive_ = false;
    bool blending_ = false;
    CameraBlend blend_;
    CameraPose blendFrom_;
    float blendElapsed_ = 0;
};

}  // namespace engine
