#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// The running engine's cameras, virtual cameras and brains; moves the brains after LateUpdate.
class CameraSystem : public EngineSystem {
public:
    void OnLateUpdate() override;

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    // Registering counts as the camera's latest activation.
    void Register(VirtualCamera* vcam);
    void Unregister(VirtualCamera* vcam);
    void Register(CameraBrain* brain);
    void Unregister(CameraBrain* brain);

    Camera* mainCamera() const;
    std::vector<Camera*> cameras() const;
    std::vector<VirtualCamera*> virtualCameras() const;
    // The live choice: highest priority, and at equal priority the most recently activated.
    VirtualCamera* HighestPriority() const;

private:
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<VirtualCamera>> vcams_;
    std::vector<Ref<CameraBrain>> brains_;
    std::uint64_t activations_ = 0;
};

}  // namespace engine
