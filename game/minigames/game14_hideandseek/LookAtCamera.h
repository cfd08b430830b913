#pragma once

#include "engine/core/Core.h"

namespace Game14 {

// A billboard: turns its object to face the main camera each frame.
class LookAtCamera : public engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace Game14
