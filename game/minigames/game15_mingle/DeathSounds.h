#pragma once

#include "engine/core/Core.h"

namespace Game15 {

// A character's death: "fire1" or "fire2", then a tenth of a second later in real time "hit1" or
// "hit2", each drawn on its own. The late sound belongs to owner and dies with it.
namespace DeathSounds {
void Play(const engine::Object& owner);
}

}  // namespace Game15
