/*
 * Adds the extra seconds to the countdown before it starts play, so the round begins with them
 * included.
 */
#include "game/minigames/game09_counteract/BoosterMoreTime.h"

#include "game/core/GameMaster.h"
#include "game/minigames/game09_counteract/Game9Control.h"

namespace Game9 {

void BoosterMoreTime::Active() {
    if (Game9Control* control = Game9Control::I.get()) control->AddMoreTime(moreTime);
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game9
