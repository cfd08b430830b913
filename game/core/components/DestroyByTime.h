#pragma once

#include "engine/core/Core.h"

// Removes its object a while after it first appears.
class DestroyByTime : public engine::Behaviour {
public:
    float _timeDelay = 1;

    void Start() override { engine::Object::Destroy(gameObject(), _timeDelay); }
};
