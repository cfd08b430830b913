/*
 * Forwards sound and haptic calls to their managers. Each call looks its manager up afresh, so
 * callers hold no reference and a scene may lack any of them.
 */
#include "game/shell/sound/Sfx.h"

#include "engine/math/Random.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/shell/sound/SoundManagerByString.h"

namespace Sfx {

void Fx(MyLib::CategorySound fx) {
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(fx);
}

void Music(MyLib::CategorySound music) {
    if (auto* sound = MyLib::SoundManager::I()) sound->PlayMusicMX(music);
}

void StopMusic() {
    if (auto* sound = MyLib::SoundManager::I()) sound->StopMusic();
}

void Haptic(platform::HapticPreset preset) {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(preset);
}

void Named(const std::string& name) {
    if (auto* sounds = SoundManagerByString::I()) sounds->Play(name);
}

void StopNamed(const std::string& name) {
    if (auto* sounds = SoundManagerByString::I()) sounds->stop(name);
}

void NamedOneOfTwo(const std::string& prefix) {
    // The upper bound 3 is left out, so the suffix is 1 or 2. Both names should be listed, since
    // an unknown one stays silent.
    Named(prefix + std::to_string(engine::Random::Range(1, 3)));
}

}  // namespace Sfx
