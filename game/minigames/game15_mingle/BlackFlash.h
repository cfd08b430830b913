#pragma once

#include "engine/core/Core.h"
#include "engine/math/Easing.h"
#include "engine/ui/Image.h"

namespace Game15 {

// A full-screen black fade in and out between mingles; it takes every touch while it runs.
class BlackFlash : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    float time = 0.5f;
    engine::Ease ease = engine::Ease::InOutSine;

    float Time() const { return time; }
    void Show();
};

}  // namespace Game15
