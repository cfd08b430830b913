#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game12_escape/IFight.h"

namespace Game12 {

class Staff;

// The handle through which guards, floors and the van reach any squad member, leader or recruit.
class MemberBody : public engine::Behaviour, public IFight {
public:
    bool IsMainPlayer = false;
    engine::Ref<engine::Transform> Body;
    engine::Ref<Staff> StaffCpt;

    void Awake() override;

    void TakeHit();
    void Fight(engine::Transform* target) override;
    // A dead member is passed over by the guards.
    bool IsDead() const;
};

}  // namespace Game12
