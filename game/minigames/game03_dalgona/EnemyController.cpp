/*
 * Makes the guard shoot when GamePlayControl::OnDie is raised. The subscription lasts only while
 * the component is enabled, and GameLose starts the shooting at once, then schedules the fire
 * sound 0.3 s later and the return to standing after 1 s.
 */
#include "game/minigames/game03_dalgona/EnemyController.h"

#include "game/core/GamePlayControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game3 {

void EnemyController::OnEnable() {
    GamePlayControl::OnDie.Add(this, &EnemyController::GameLose);
}

void EnemyController::OnDisable() {
    GamePlayControl::OnDie.Remove(this, &EnemyController::GameLose);
}

void EnemyController::GameLose() {
    Plinkar::Soldier* guard = soldier.get();
    if (Plinkar::SoldierMovement* movement = guard ? guard->Movement().get() : nullptr) movement->Shoot();
    auto& scheduler = engine::Engine::Get().scheduler();
    scheduler.Invoke(
        this, kStandDelay,
        [this] {
            // Looked up afresh, since the soldier may have gone during the delay.
            Plinkar::Soldier* g = soldier.get();
            if (Plinkar::SoldierMovement* movement = g ? g->Movement().get() : nullptr) movement->Standing();
        },
        true);
    scheduler.Invoke(
        this, kFireSoundDelay, [] { Sfx::NamedOneOfTwo("fire"); }, true);
}

}  // namespace Game3
