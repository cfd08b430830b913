#pragma once

#include "engine/core/Core.h"

namespace Game12 {

class StaffManager;

// The recruiting circle of the leader and of each recruit.
class StaffDetector : public engine::Behaviour {
public:
    float radius = 1.5f;
    bool IsActive = false;
    engine::Ref<engine::Transform> Body;
    engine::Ref<StaffManager> manager;

    void Awake() override { Body = transform(); }
    void Start() override;
    void Update() override;
};

}  // namespace Game12
