#pragma once

#include "engine/core/Core.h"
#include "engine/math/Easing.h"

// A button that pulses: its scale goes to _valueScale and back, forever.
class UIScaleButton : public engine::Behaviour {
public:
    engine::Vector3 _valueScale{1.05f, 1.05f, 1.05f};
    float _time = 1;
    engine::Ease _ease = engine::Ease::Linear;

    void Start() override;
    void OnDisable() override;
};
