#pragma once

#include "engine/core/Core.h"

// A button that shakes its rotation now and then.
class UIShakeButton : public engine::Behaviour {
public:
    engine::Vector3 _shakingRotation{0, 0, 12};
    int _numLoopPerShake = 3;
    float _duration = 0.15f;
    engine::Vector2 _interval{1.5f, 2.5f};  // seconds between shakes, min and max

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine ShakeLoop();
};
