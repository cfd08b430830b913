/*
 * Plays a death as two sounds, the second queued as a delayed tween call owned by the character.
 */
#include "game/minigames/game15_mingle/DeathSounds.h"

#include "engine/tween/Tween.h"
#include "game/shell/sound/Sfx.h"

namespace Game15::DeathSounds {

void Play(const engine::Object& owner) {
    Sfx::NamedOneOfTwo("fire");
    engine::Tween::DelayedCall(&owner, 0.1f, [] { Sfx::NamedOneOfTwo("hit"); });
}

}  // namespace Game15::DeathSounds
