#pragma once

#include "engine/core/Core.h"

namespace Game6 {

// The run: forward at a steady speed, steered sideways by the first finger's drag.
class PlayerMovement : public engine::Behaviour {
public:
    float _speedMoveZ = 6.f;
    // Sideways units a second per pixel (of the 1080-wide reference screen) of the finger's last move.
    float _speedMoveX = 0.1f;
    engine::Vector2 _clampX{-2.5f, 2.5f};
    engine::Vector2 _posTouch{0, 0};
    engine::Vector2 _deltaTouch{0, 0};
    bool _isActive = false;

    void SetActive(bool isActive) { _isActive = isActive; }
    void Update() override;

private:
    void ReadTouch();
};

}  // namespace Game6
