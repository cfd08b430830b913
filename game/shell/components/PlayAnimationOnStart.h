#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

// Plays a named animator state at start.
class PlayAnimationOnStart : public engine::Behaviour {
public:
    std::string _animationName;
    engine::Ref<engine::Animator> _animator;

    void Start() override;
};
