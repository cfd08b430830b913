#pragma once

#include "engine/core/Core.h"

namespace Game13 {

// A saw blade running to and fro between two ends.
class Saw : public engine::Behaviour {
public:
    engine::Vector3 pointA{0, 0, 0};
    engine::Vector3 pointB{0, 0, 0};
    float moveSpeed = 1.f;
    engine::Ref<engine::Transform> sawMoveable;
    engine::Vector3 center{0, 0, 0};
    engine::Vector3 currentTarget{0, 0, 0};

    void Start() override;
    void Update() override;
};

}  // namespace Game13
