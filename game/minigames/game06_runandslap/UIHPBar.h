#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace Game6 {

// A health bar: filled to the value, red at or below the low-health mark, green above it.
class UIHPBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _fill;

    static constexpr float kLowHp = 0.25f;

    void UpdateUI(float value);
};

}  // namespace Game6
