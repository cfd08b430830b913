/*
 * Runs the base class's own step first, then speeds up the leader and the recruits.
 */
#include "game/minigames/game12_escape/BoosterSpeedUpIngame.h"

#include "game/minigames/game12_escape/SpeedBoost.h"

namespace Game12 {

void BoosterSpeedUpIngame::Booster() {
    BoosterIngame::Booster();
    SpeedBoost::LeaderFaster("BoosterSpeedUpIngame");
    SpeedBoost::RecruitsFaster(percent);
}

}  // namespace Game12
