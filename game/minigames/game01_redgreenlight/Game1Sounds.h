#pragma once

#include <string>

#include "engine/math/Random.h"
#include "game/shell/sound/SoundManagerByString.h"

// The named sounds of the field; nothing plays when the scene has no sound player.
namespace Game1Sounds {

inline void Play(const std::string& name) {
    if (auto* sounds = SoundManagerByString::I()) sounds->Play(name);
}

// "fire1" or "fire2", "hit1" or "hit2", with equal chances.
inline void PlayOneOfTwo(const std::string& prefix) { Play(prefix + std::to_string(engine::Random::Range(1, 3))); }

}  // namespace Game1Sounds
