/*
 * Rolls 0 to 9 at start and asks RandomHat for a hat unless the roll is 0.
 */
#include "game/shell/skins/CharacterHat.h"

#include "engine/math/Random.h"

void CharacterHat::Start() {
    if (engine::Random::Range(0, 10) == 0) return;
    if (RandomHat* hats = _randomHat.get()) hats->StartRandom();
}
