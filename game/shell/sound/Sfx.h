#pragma once

#include <string>

#include "game/core/sound/CategorySound.h"
#include "platform/Haptics.h"

// The mini-games' calls for sound and haptics; each does nothing when its manager is not in the scene.
namespace Sfx {

// On the sound manager's first effect source.
void Fx(MyLib::CategorySound fx);
void Music(MyLib::CategorySound music);
void StopMusic();
void Haptic(platform::HapticPreset preset);
// By the name of an entry of the scene's sound-by-name player.
void Named(const std::string& name);
void StopNamed(const std::string& name);
// prefix + "1" or prefix + "2", with equal chances ("fire1", "hit2").
void NamedOneOfTwo(const std::string& prefix);

}  // namespace Sfx
