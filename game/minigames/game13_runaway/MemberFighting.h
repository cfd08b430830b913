#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

namespace Game13 {

class EnemyFightForward;

// A member's part in the fights: the road duel's event and the final fight's walk, slaps and death.
class MemberFighting : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;
    engine::Ref<engine::Transform> Body;
    bool IsReadyLastFight = false;
    bool IsDied = false;
    // The road duel: raised by the enemy that took this member.
    engine::Event<EnemyFightForward*> OnFightForward;

    void Start() override;

    void FightFoward(EnemyFightForward* enemy) { OnFightForward.Raise(enemy); }
    void GoToLastFight(engine::Vector3 destination);
    void PlayRandomFight();
    void Die();

    static constexpr float kWalkSpeed = 8.5f;
    static constexpr float kStopSpeed = 5.f;
    static constexpr float kMaxWalk = 2.f;

private:
    Plinkar::CharacterMovement* Movement() const;
    void OnGameWin();
    engine::Routine IE_GoToLastFight(engine::Vector3 destination);

    engine::RoutineHandle _walk;
};

}  // namespace Game13
