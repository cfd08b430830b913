/*
 * Raises the player's speed by a fraction, then starts play: 0.15 turns a speed of 5 into 5.75.
 */
#include "game/minigames/game09_counteract/BoosterSpeed.h"

#include "game/core/GameMaster.h"
#include "game/minigames/game09_counteract/Game9Control.h"

namespace Game9 {

void BoosterSpeed::Active() {
    if (CharacterControl* player = CharacterControl::I.get()) player->IncreaseSpeed(increaseValue);
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game9
