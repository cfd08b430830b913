#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace Game8 {

// A shape button: asks the jumper for the tile of its shape, and pulses green when a jump starts.
class UIButtonShape : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _img;

    // Shape ids 0 to 2; any other is logged and ignored.
    void OnClick(int id);

    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.125f;
};

}  // namespace Game8
