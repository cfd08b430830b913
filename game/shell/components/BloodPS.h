#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"

// A blood splash placed under a body after a delay counted in real time. The delayed steps belong to
// the effect and die with it.
class BloodPS : public engine::Behaviour {
public:
    // On this object or below it; looked up when not set.
    engine::Ref<engine::ParticleSystem> ps;

    static constexpr float kGroundHeight = 0.01f;

    void Awake() override;
    void Show(engine::Transform* target, float delay);
    void ShowAndPause(engine::Transform* target, float delay, float yOffset, float pauseTime);
    void Stop();

private:
    // Moves the effect under target at height y and plays it; false when the target or the effect is gone.
    bool PlayAt(const engine::Ref<engine::Transform>& target, float y);
    engine::ParticleSystem* System();
};
