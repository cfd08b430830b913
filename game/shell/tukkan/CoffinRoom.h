#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Tukkan {

// A room of four dancing guards with its music, which plays while sound is on.
class CoffinRoom : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Animator>, 4> soldierAnimatorArray;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void OnEnable() override;
};

}  // namespace Tukkan
