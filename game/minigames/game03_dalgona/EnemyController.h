#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Soldier.h"

namespace Game3 {

// The guard who shoots the player when the candy cracks or the time runs out.
class EnemyController : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Soldier> soldier;

    static constexpr float kStandDelay = 1.f;
    static constexpr float kFireSoundDelay = 0.3f;

    void OnEnable() override;
    void OnDisable() override;

    void GameLose();
};

}  // namespace Game3
