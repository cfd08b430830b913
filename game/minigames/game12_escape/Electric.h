#pragma once

#include "engine/core/Core.h"

namespace Game12 {

// A live electric floor: squad members that step on it take a hit.
class Electric : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game12
