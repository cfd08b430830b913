/*
 * Recruits free staff by distance: each frame an active detector checks the manager's whole list
 * and passes members within its radius to AddStaff. Staff::Active switches on the recruit's own
 * detector, so the search spreads with the squad.
 */
#include "game/minigames/game12_escape/StaffDetector.h"

#include "engine/math/VectorMath.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffManager.h"

namespace Game12 {

void StaffDetector::Start() {
    manager = StaffManager::I();
}

void StaffDetector::Update() {
    StaffManager* m = manager.get();
    engine::Transform* self = Body.get();
    if (!IsActive || !m || !self) return;
    const engine::Vector3 at = self->position();
    // AddStaff never changes this list, so an index walk sees every member once.
    for (std::size_t i = 0; i < m->AllStaffsInScene.size(); ++i) {
        Staff* staff = m->AllStaffsInScene[i].get();
        if (!staff || staff->IsFound || staff->gameObject() == self->gameObject()) continue;
        if (engine::Vec3::Distance(staff->transform()->position(), at) > radius) continue;
        m->AddStaff(staff);
        // AddStaff may turn a member away while the van is receiving; marking it here anyway stops
        // it being offered again each frame.
        staff->IsFound = true;
    }
}

}  // namespace Game12
