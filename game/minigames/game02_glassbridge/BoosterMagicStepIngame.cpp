#include "game/minigames/game02_glassbridge/BoosterMagicStepIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"

namespace Game2 {

void BoosterMagicStepIngame::Booster() {
    BoosterIngame::Booster();
    // The ad bought a charge: it adds to those unspent.
    if (PlayerControl* player = PlayerControl::I.get())
        player->amountMagicStep += amount;
    else
        Log::Error("BoosterMagicStepIngame: no player control in the scene; no magic step");
}

}  // namespace Game2
