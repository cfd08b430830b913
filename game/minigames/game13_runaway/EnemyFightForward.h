#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Soldier.h"
#include "game/shell/components/BloodPS.h"

namespace Game13 {

class MemberFighting;
class MembersManager;

// A knife enemy on the road: the first crowd member it sees in its narrow view costs the crowd its
// newest member, who runs into a duel that neither survives.
class EnemyFightForward : public engine::Behaviour {
public:
    float radius = 1.f;
    float detectRadius = 3.f;
    float detectAngle = 20.f;
    float negativeAngle = -10.f;
    float positiveAngle = 10.f;
    float speedForward = 3.f;
    engine::Ref<Plinkar::Soldier> soldier;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    bool isFoundMember = false;
    engine::Ref<engine::Transform> Body;
    engine::Ref<MembersManager> membersManager;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DetectMember();
    bool CheckInFieldOfView(const engine::Transform& target) const;
    void ReceiveKnockBack(float force);

    static constexpr float kTurnRate = 2.f;

private:
    engine::Routine RunToTarget(engine::Ref<MemberFighting> target);
};

}  // namespace Game13
