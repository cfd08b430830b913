/*
 * Runs the shared in-game booster step first, then raises the player's speed by a fraction.
 */
#include "game/minigames/game09_counteract/BoosterSpeedIngame.h"

#include "game/minigames/game09_counteract/Game9Control.h"

namespace Game9 {

void BoosterSpeedIngame::Booster() {
    BoosterIngame::Booster();
    if (CharacterControl* player = CharacterControl::I.get()) player->IncreaseSpeed(increaseValue);
}

}  // namespace Game9
