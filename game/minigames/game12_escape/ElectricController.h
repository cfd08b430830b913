#pragma once

#include "engine/core/Core.h"

namespace Game12 {

// Switches one electric floor on and off.
class ElectricController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> electric;

    bool isActive() const;
    void Toggle();
};

}  // namespace Game12
