/*
 * Moves a guard between its dead and knife-holding states by changing animation, clothing and rig
 * position together. Each component is looked up first, so a missing one is skipped and the rest
 * still change.
 */
#include "game/shell/characters/Soldier.h"

#include "engine/math/Random.h"

namespace Plinkar {

void Soldier::Start() {
    if (!randomSkin) return;
    if (auto* skin = soldierSkin.get()) skin->SetSkin(engine::Random::Range(0, SoldierSkin::kSkinTypeCount));
}

void Soldier::MoveRig(const engine::Vector3& localPosition) {
    if (auto* r = rig.get()) r->SetLocalPosition(localPosition);
}

// Plays the death animation only; the switch to physics is a separate call, Die on the movement
// component.
void Soldier::Die() {
    if (auto* m = soldierMovement.get()) m->DieAnim();
    if (auto* skin = soldierSkin.get()) skin->SetObjectsForDead(false);
    if (auto* tools = soldierRightHandTools.get()) tools->SetTools(SoldierHandTools::ToolsType::None);
    MoveRig(diePos);
}

void Soldier::LiveWithKnife() {
    if (auto* m = soldierMovement.get()) m->KnifeIdleAnim();
    if (auto* skin = soldierSkin.get()) skin->SetObjectsForDead(true);
    MoveRig(livePos);
}

}  // namespace Plinkar
