#pragma once

#include "engine/core/Core.h"

// Hides its object a while after each enable.
class HideByTime : public engine::Behaviour {
public:
    float _timeHide = 1;

    void OnEnable() override {
        Invoke([this] { gameObject()->SetActive(false); }, _timeHide);
    }
};
