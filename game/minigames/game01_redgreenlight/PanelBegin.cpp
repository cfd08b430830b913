#include "game/minigames/game01_redgreenlight/PanelBegin.h"

#include "game/core/GameMaster.h"
#include "game/core/utils/SetShown.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"

namespace Game1 {

void PanelBegin::MoveToPlay() {
    SetShown(camBegin, false);
    SetShown(camInGame, true);
    SetShown(goTap, false);
    SetShown(goRoundBar, false);
    if (enemCtr* doll = boss.get()) doll->DoRotateToDefault(kDollTurnSeconds);
    StartTask(IE_StartAfterDelay());
}

// Real time: a pause of game time must not hold the start back. A task, so hiding the panel does not
// cancel it.
engine::Task PanelBegin::IE_StartAfterDelay() {
    co_await engine::Wait::RealSeconds(kStartDelaySeconds);
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game1
