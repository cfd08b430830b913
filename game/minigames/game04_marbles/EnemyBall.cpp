/*
 * Adds one to the bot's hole count when this ball enters a trigger tagged Hole and takes it back
 * on leaving, so a ball knocked out again no longer counts.
 */
#include "game/minigames/game04_marbles/EnemyBall.h"

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"
#include "game/minigames/game04_marbles/Game4Control.h"

namespace Game4 {

namespace {

void Count(const engine::Collider& other, int change) {
    if (!other.gameObject()->CompareTag(Tag::Hole)) return;
    if (Game4Control* control = Game4Control::I.get()) control->EnemyBallInGoal += change;
}

}  // namespace

void EnemyBall::OnTriggerEnter(engine::Collider& other) {
    Count(other, 1);
}

void EnemyBall::OnTriggerExit(engine::Collider& other) {
    Count(other, -1);
}

}  // namespace Game4
