#pragma once

#include "engine/core/Core.h"

namespace Game13 {

// A part turning steadily about one of its own axes.
class Spiner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pivot;
    bool isClockwise = true;
    float rotateSpeed = 90.f;
    engine::Vector3 axis{0, 1, 0};
    int direction = 1;

    void Start() override { direction = isClockwise ? 1 : -1; }
    void Update() override;
};

}  // namespace Game13
