/*
 * Scans the waiting road members each frame and hands those near Body to
 * MembersManager::AddMember, which switches on the newcomer's own detector, so recruiting spreads
 * from member to member.
 */
#include "game/minigames/game13_runaway/MemberDetector.h"

#include "engine/math/VectorMath.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MembersManager.h"

namespace Game13 {

void MemberDetector::Update() {
    if (!IsActive) return;
    MembersManager* manager = MembersManager::I();
    const engine::Transform* self = Body.get();
    if (!manager || !self) return;
    const engine::Vector3 at = self->position();
    // Compared squared to spare a square root: radius 1.5 gives 2.25.
    const float reach = radius * radius;
    auto& waiting = manager->AllMembersInScene();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Member* other = waiting[i].get();
        // Recruits stay in the waiting list, so IsFound is what keeps them from being added again.
        if (!other || other->IsFound || other == _member.get()) continue;
        if (engine::Vec3::SqrDistance(other->transform()->position(), at) > reach) continue;
        manager->AddMember(other);
        other->IsFound = true;
    }
}

}  // namespace Game13
