/*
 * Speeds up the leader, starts play if there is a GameMaster, then speeds up the recruits by
 * `percent`.
 */
#include "game/minigames/game12_escape/BoosterSpeedUp.h"

#include "game/core/GameMaster.h"
#include "game/minigames/game12_escape/SpeedBoost.h"

namespace Game12 {

void BoosterSpeedUp::Active() {
    SpeedBoost::LeaderFaster("BoosterSpeedUp");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
    SpeedBoost::RecruitsFaster(percent);
}

}  // namespace Game12
