#pragma once

#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game12 {

class MemberBody;
class PlayerController;
class Staff;

// The squad's lists: every staff member, the recruits in recruiting order, and the members (the
// leader first). Makes the recruits follow the leader and gives up the last recruit to a guard.
class StaffManager : public Singleton<StaffManager> {
public:
    StaffManager() { m_IsNeedDestroy = true; }

    engine::Ref<PlayerController> playerController;
    std::vector<engine::Ref<Staff>> AllStaffsInScene;
    std::vector<engine::Ref<Staff>> StaffsCollected;
    std::vector<engine::Ref<MemberBody>> Members;
    engine::Ref<engine::Transform> center;
    float PercentSpeedBoost = 0.f;
    engine::Event<int> OnTakeMember;

    void Awake() override;
    void FixedUpdate() override;

    void AddStaff(Staff* staff);
    void RegistPrepare(Staff* staff);
    void RemoveStaff(Staff* staff);
    // The last `amount` recruits, taken out of the squad; none when fewer are left.
    std::optional<std::vector<engine::Ref<Staff>>> TakeStaffs(int amount);
    Staff* TakeStaff();
    void DieAllStaffs();

private:
    bool _wasFollowing = false;
};

}  // namespace Game12
