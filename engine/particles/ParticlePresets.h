#pragma once

#include "engine/particles/ParticleSystem.h"

namespace engine {

// Named looks built in code; each returns settings to assign to a ParticleSystem.
namespace ParticlePresets {
ParticleSettings BloodSplash();
ParticleSettings GlassShards();
ParticleSettings Confetti();
ParticleSettings Dust();
ParticleSettings Sparks();
ParticleSettings Smoke();
}  // namespace ParticlePresets

}  // namespace engine
