/*
 * Waits for the match result while enabled, then turns at once to the losing side, shoots, and
 * stands again after kStandAfter real seconds.
 */
#include "game/minigames/game04_marbles/EnemyController.h"

#include "engine/math/QuaternionMath.h"
#include "game/minigames/game04_marbles/Game4Control.h"
#include "game/shell/sound/Sfx.h"

namespace Game4 {

void EnemyController::OnEnable() {
    Game4Control::OnEndGameEvent.Add(this, &EnemyController::OnEndGame);
}

// The event is static and outlives this object, so the handler has to be removed with it.
void EnemyController::OnDisable() {
    Game4Control::OnEndGameEvent.Remove(this, &EnemyController::OnEndGame);
}

Plinkar::SoldierMovement* EnemyController::Movement() const {
    const Plinkar::Soldier* s = soldier.get();
    return s ? s->Movement().get() : nullptr;
}

void EnemyController::OnEndGame(bool isWin) {
    // isWin speaks of the player, so winRotation is the one that faces the bot.
    transform()->SetRotation(engine::Quat::Euler(isWin ? winRotation : loseRotation));
    Sfx::NamedOneOfTwo("fire");
    if (Plinkar::SoldierMovement* movement = Movement()) movement->Shoot();
    StartCoroutine(StandAgain());
}

engine::Routine EnemyController::StandAgain() {
    co_await engine::Wait::RealSeconds(kStandAfter);
    if (Plinkar::SoldierMovement* movement = Movement()) movement->Standing();
}

}  // namespace Game4
