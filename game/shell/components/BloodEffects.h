#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"

class BloodPS;

// The blood of a shot contestant: a spurt from the body and a pool spreading under it.
namespace BloodEffects {

engine::ParticleSettings Pool();
engine::ParticleSettings Splash(bool playOnAwake);

// A particle effect at a local point under parent.
engine::ParticleSystem* Effect(const char* name, engine::Transform* parent, engine::Vector3 at,
                               engine::ParticleSettings settings);

struct Parts {
    engine::ParticleSystem* splash = nullptr;
    BloodPS* pool = nullptr;
};
// Both under a contestant's root: the spurt at chest height, played when asked, and the pool.
Parts Attach(engine::Transform* contestant);

}  // namespace BloodEffects
