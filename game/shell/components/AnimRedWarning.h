#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

// Blinks a warning image, half a second on and half a second off, while enabled.
class AnimRedWarning : public engine::Behaviour {
public:
    // Its own image when not set.
    engine::Ref<engine::Image> _img;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IE_Blink();
    engine::RoutineHandle _blink;
};
