/*
 * Runs the shared in-game booster step first, then adds the seconds if the controller exists.
 */
#include "game/minigames/game09_counteract/BoosterMoreTimeIngame.h"

#include "game/minigames/game09_counteract/Game9Control.h"

namespace Game9 {

void BoosterMoreTimeIngame::Booster() {
    BoosterIngame::Booster();
    if (Game9Control* control = Game9Control::I.get()) control->AddMoreTime(moreTime);
}

}  // namespace Game9
