/*
 * Routes hits, fights and the death check to the leader or to a Staff component, so callers need
 * not know which they hold. IsMainPlayer decides first; the leader is looked up through its
 * singleton at each call, while StaffCpt is fetched once in Awake.
 */
#include "game/minigames/game12_escape/MemberBody.h"

#include "game/core/Log.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"

namespace Game12 {

void MemberBody::Awake() {
    Body = transform();
    StaffCpt = GetComponent<Staff>();
}

void MemberBody::TakeHit() {
    if (IsMainPlayer) {
        if (PlayerController* leader = PlayerController::I()) leader->TakeHit();
    } else if (Staff* staff = StaffCpt.get()) {
        staff->TakeHit();
    } else {
        Log::Error("Game12.MemberBody: ", gameObject()->name(), " is neither the leader nor a staff member");
    }
}

void MemberBody::Fight(engine::Transform* target) {
    if (IsMainPlayer) {
        if (PlayerController* leader = PlayerController::I()) leader->Fight(target);
    } else if (Staff* staff = StaffCpt.get()) {
        staff->Fight(target);
    }
}

bool MemberBody::IsDead() const {
    if (IsMainPlayer) {
        PlayerController* leader = PlayerController::I();
        return !leader || leader->IsDead();
    }
    // A member with no Staff behind it counts as dead, so the van's boarding filter drops it too.
    const Staff* staff = StaffCpt.get();
    return !staff || staff->IsDead();
}

}  // namespace Game12
