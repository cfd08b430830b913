#pragma once

#include "engine/core/Core.h"

// A UI element that moves back and forth between two anchored positions while enabled.
class AutoMoveUI : public engine::Behaviour {
public:
    engine::Vector3 _posFrom{0, 0, 0};
    engine::Vector3 _posTo{0, 0, 0};
    float _timeMove = 1;

    void OnEnable() override;
    void OnDisable() override;
};
