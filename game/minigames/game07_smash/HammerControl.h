#pragma once

#include "engine/core/Core.h"

namespace Game7 {

// The hammer: shown at the hole it strikes, swung once, hidden again.
class HammerControl : public engine::Behaviour {
public:
    engine::Vector3 _startRot{0, 0, 0};
    engine::Vector3 _endRot{0, 0, 0};
    // Seconds of the swing.
    float _time = 0.12f;
    // Seconds from the swing's start until the hammer hides.
    float _timeHide = 0.3f;

    // Nothing while a swing is shown; the hit itself still counts.
    void Hit();
};

}  // namespace Game7
