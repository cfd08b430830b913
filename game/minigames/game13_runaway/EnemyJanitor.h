#pragma once

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/shell/characters/Soldier.h"
#include "game/shell/components/BloodPS.h"

namespace Game13 {

// A knife soldier of the castle: walks out to its spot, stands ready, fights and dies one for one.
class EnemyJanitor : public engine::Behaviour {
public:
    float moveSpeed = 5.f;
    engine::Ref<engine::Collider> bodyCol;
    engine::Ref<Plinkar::Soldier> soldier;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    engine::Ref<engine::Transform> Body;
    bool IsReady = false;

    void Start() override;

    void GoToFight(engine::Vector3 destination);
    void Fight();
    void Die();

    static constexpr float kMaxWalk = 2.f;
    static constexpr float kTurnTime = 0.2f;

private:
    Plinkar::SoldierMovement* Movement() const;
    void OnGameOver();
    engine::Routine IE_GoToFight(engine::Vector3 destination);
};

}  // namespace Game13
