#pragma once

#include "engine/core/Core.h"
#include "engine/math/Easing.h"
#include "engine/mesh/Light.h"

namespace Game15 {

// The hall light: white between mingles, pulsing from grey to red while a mingle runs.
class LightController : public engine::Behaviour {
public:
    engine::Ref<engine::Light> lightSource;
    engine::Color grayColor{0.55f, 0.55f, 0.6f, 1.f};
    engine::Color redColor{1.f, 0.2f, 0.2f, 1.f};
    float duration = 0.6f;
    engine::Ease ease = engine::Ease::InOutSine;

    void Default();
    void Effect();
};

}  // namespace Game15
