/*
 * Answers the doll's onRequireShoot event with a routine that raises the guard's gun, waits and
 * returns him to standing. The subscription made in Start is taken back in OnDestroy, so the doll
 * does not call a destroyed shooter.
 */
#include "game/minigames/game01_redgreenlight/EnemyShooter.h"

#include "game/minigames/game01_redgreenlight/enemCtr.h"

namespace Game1 {

void EnemyShooter::Start() {
    if (enemCtr* doll = boss.get()) doll->onRequireShoot.Add(this, &EnemyShooter::Shoot);
}

void EnemyShooter::OnDestroy() {
    if (enemCtr* doll = boss.get()) doll->onRequireShoot.Remove(this, &EnemyShooter::Shoot);
}

void EnemyShooter::Shoot() { StartCoroutine(IE_Shoot()); }

engine::Routine EnemyShooter::IE_Shoot() {
    Plinkar::Soldier* guard = soldier.get();
    if (!guard || !guard->Movement()) co_return;
    guard->Movement()->Shoot();
    co_await engine::Wait::Seconds(kShootSeconds);
    // Looked up again because the guard may have been destroyed during the wait.
    if (guard = soldier.get(); guard && guard->Movement()) guard->Movement()->Standing();
}

}  // namespace Game1
