#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Soldier.h"

namespace Game4 {

// The guard: at the result it turns to the side that lost and shoots.
class EnemyController : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Soldier> soldier;
    engine::Vector3 winRotation{0, 0, 0};
    engine::Vector3 loseRotation{0, 0, 0};

    static constexpr float kStandAfter = 1.f;

    void OnEnable() override;
    void OnDisable() override;

    void OnEndGame(bool isWin);

private:
    engine::Routine StandAgain();
    Plinkar::SoldierMovement* Movement() const;
};

}  // namespace Game4
