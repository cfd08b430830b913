#pragma once

#include <cstdint>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// A pose the real camera can take. Switched by activation: the camera brain shows the active one with
// the highest priority (the most recently activated among equals) and blends when that choice changes.
// With a follow target the camera sits at target + followOffset (world axes); with a look-at target it
// turns to face target + lookAtOffset; otherwise the object's own transform is the pose.
// Damping is the time in seconds to cover 99% of a change; 0 follows exactly.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset{0, 0, 0};
    Vector3 lookAtOffset{0, 0, 0};
    float positionDamping = 0;
    float rotationDamping = 0;
    float fieldOfView = 60.f;
    float orthographicSize = 5.f;

    const CameraPose& state() const { return state_; }
    // Brings the pose up to date; runs once per frame however often it is called.
    void UpdateState(float dt);
    std::uint64_t activationOrder() const { return activation_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    CameraPose state_;
    bool stateValid_ = false;
    std::int64_t updatedFrame_ = -1;
    std::uint64_t activation_ = 0;
};

}  // namespace engine
