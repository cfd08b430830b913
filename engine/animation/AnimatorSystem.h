#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

// Advances every enabled animator once per frame, in the order they were enabled. It runs after
// Update and the routines resumed after it, and before the tweens.
class AnimatorSystem : public EngineSystem {
public:
    static constexpr int kOrder = 50;
    int order() const override { return kOrder; }
    void OnUpdate(float dt) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t count() const { return animators_.size() - holes_; }

private:
    void Compact();

    // Animators join in OnEnable and leave in OnDisable (or their destructor), so no entry outlives its animator.
    std::vector<Animator*> animators_;
    std::size_t holes_ = 0;
    bool iterating_ = false;
};

}  // namespace engine
