/*
 * Keeps the squad's lists in step and makes the recruits follow the leader. Staff register
 * themselves at Start, detectors pass them to AddStaff, and they leave through TakeStaffs or, on
 * death, RemoveStaff. StaffsCollected and Members change together, with Members also holding the
 * leader. Once the van is receiving, nobody is added or taken.
 */
#include "game/minigames/game12_escape/StaffManager.h"

#include <algorithm>

#include "engine/math/VectorMath.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffDetector.h"
#include "game/shell/sound/Sfx.h"

namespace Game12 {

void StaffManager::Awake() {
    Singleton::Awake();
    // A duplicate about to be destroyed stops here and sets up no lists.
    if (pendingDestroyed()) return;
    center = transform();
    Members.clear();
    if (auto* own = GetComponent<MemberBody>()) Members.emplace_back(own);
}

void StaffManager::RegistPrepare(Staff* staff) {
    staff->IsFound = false;
    if (StaffDetector* detector = staff->Detector.get()) detector->IsActive = false;
    AllStaffsInScene.emplace_back(staff);
}

void StaffManager::AddStaff(Staff* staff) {
    // The van takes the squad as it stood at the touch: nobody joins after it.
    if (FinishPoint* van = FinishPoint::I(); van && van->IsReceiving()) return;
    // Several detectors can reach the same member, and a second entry would apply the speed bonus
    // twice.
    if (std::any_of(StaffsCollected.begin(), StaffsCollected.end(),
                    [staff](const engine::Ref<Staff>& s) { return s.get() == staff; }))
        return;
    StaffsCollected.emplace_back(staff);
    Members.push_back(staff->MemberCpt);
    // The bonus is read at this moment: 0.2 turns a speed of 500 into 600, and 0 changes nothing.
    staff->SpeedUp(PercentSpeedBoost);
    staff->Active();
    Sfx::Fx(MyLib::CategorySound::Fx_GetHeart);
}

// Also sweeps out references whose object is gone. The member stays in AllStaffsInScene, where
// IsFound keeps the detectors from picking it again.
void StaffManager::RemoveStaff(Staff* staff) {
    std::erase_if(StaffsCollected, [staff](const engine::Ref<Staff>& s) { return !s || s.get() == staff; });
    MemberBody* member = staff->MemberCpt.get();
    std::erase_if(Members, [member](const engine::Ref<MemberBody>& m) { return !m || m.get() == member; });
}

// Takes all of the amount or none, newest first. From recruits A, B, C an amount of 2 returns C
// then B and raises OnTakeMember with 2, for the leader and A. An amount of 4 takes nobody and
// raises 0. The van case raises no event.
std::optional<std::vector<engine::Ref<Staff>>> StaffManager::TakeStaffs(int amount) {
    // Nobody is taken once the van has the squad.
    if (FinishPoint* van = FinishPoint::I(); van && van->IsReceiving()) return std::nullopt;
    if (static_cast<int>(StaffsCollected.size()) < amount) {
        engine::Log::Warning("Hey, not enough staff for you");
        OnTakeMember.Raise(0);
        return std::nullopt;
    }
    std::vector<engine::Ref<Staff>> taken;
    for (int i = 0; i < amount; ++i) {
        engine::Ref<Staff> last = StaffsCollected.back();
        StaffsCollected.pop_back();
        taken.push_back(last);
        if (Staff* staff = last.get()) {
            MemberBody* member = staff->MemberCpt.get();
            std::erase_if(Members, [member](const engine::Ref<MemberBody>& m) { return m.get() == member; });
            engine::Log::Warning("Getxx: ", staff->gameObject()->name());
        }
    }
    OnTakeMember.Raise(static_cast<int>(Members.size()));
    return taken;
}

// Null when there is no recruit to give or the van has the squad, so callers must check.
Staff* StaffManager::TakeStaff() {
    auto taken = TakeStaffs(1);
    return taken && !taken->empty() ? taken->front().get() : nullptr;
}

void StaffManager::DieAllStaffs() {
    // Each death takes the member out of the lists, so walk a copy.
    const std::vector<engine::Ref<Staff>> recruits = StaffsCollected;
    for (const engine::Ref<Staff>& staff : recruits)
        if (Staff* s = staff.get()) s->Die();
    // Die has already removed the living recruits; this drops references to objects that no longer
    // exist.
    StaffsCollected.clear();
    std::erase_if(Members, [](const engine::Ref<MemberBody>& m) { return !m || !m->IsMainPlayer; });
}

void StaffManager::FixedUpdate() {
    PlayerController* leader = playerController.get();
    engine::Transform* c = center.get();
    if (!leader || !c || !leader->IsActive) {
        // Recruits stand still while the squad is stopped.
        if (_wasFollowing)
            for (const engine::Ref<Staff>& staff : StaffsCollected)
                if (Staff* s = staff.get()) s->Move({0, 0, 0}, false);
        _wasFollowing = false;
        return;
    }
    _wasFollowing = true;
    const engine::Vector3 at = c->position();
    for (const engine::Ref<Staff>& staff : StaffsCollected) {
        Staff* s = staff.get();
        if (!s) continue;
        const engine::Vector3 offset = at - s->transform()->position();
        // With radius 0.5 a recruit more than 1.5 units away heads for the leader, faster the
        // farther it is, since the offset keeps its length. Nearer ones copy the leader's
        // direction, which keeps them from crowding into the same spot.
        if (engine::Vec3::Distance(at, s->transform()->position()) > s->Radius() + 1.f)
            s->Move({offset.x, 0, offset.z}, false);
        else
            s->Move(leader->MoveDirection, false);
    }
}

}  // namespace Game12
