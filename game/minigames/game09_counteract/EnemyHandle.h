#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game09_counteract/EnemyBot.h"

namespace Game9 {

// Creates the opponents from a template and answers the player's two queries.
class EnemyHandle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _template;
    std::vector<engine::Ref<EnemyBot>> _enemies;
    float _distanceEnemyNearest = 0.f;
    int _indexEnemyNearest = -1;

    void CreateEnemy(int amount, engine::Vector2 rangeX, engine::Vector2 rangeZ);
    void StartEnemies();
    // The first living opponent, in creation order, within range of the point.
    EnemyBot* GetEnemyInRangle(engine::Vector3 point, float range) const;
    // The nearest living opponent; among equals the last.
    EnemyBot* GetEnemyNearest(engine::Vector3 point);
};

}  // namespace Game9
