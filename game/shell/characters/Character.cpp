/*
 * Passes orders about dress, animation and held tools on to the companion components, and an empty
 * handle drops only its own part of an order. Die and Live are opposites for the pose, the
 * alive-only objects and the rig's place.
 */
#include "game/shell/characters/Character.h"

#include "game/core/DataManager.h"
#include "game/core/Log.h"

namespace Plinkar {

void Character::LoadItem() {
    DataManager* data = DataManager::I();
    if (!data) {
        Log::Warning("Character '", gameObject()->name(), "': no saved data, the equipped skin is not known");
        return;
    }
    SetSkin(data->GameData().skinEquippedIndex);
}

void Character::RandomSkin() {
    if (auto* skin = characterSkin.get()) skin->RandomSkin();
}

void Character::SetSkin(int id) {
    if (auto* skin = characterSkin.get())
        skin->SetSkinType(id);
    else
        Log::Error("Character '", gameObject()->name(), "' has no skin; skin ", id, " ignored");
}

// Sets a fixed local position and not an offset, so repeated Die or Live calls do not add up.
void Character::MoveRig(const engine::Vector3& localPosition) {
    if (auto* r = rig.get()) r->SetLocalPosition(localPosition);
}

void Character::Die() {
    if (auto* m = characterMovement.get()) m->DieAnim();
    if (auto* skin = characterSkin.get()) skin->SetObjectsForDead(false);
    // Live does not give a tool back; whoever revives the character sets one if it is needed.
    if (auto* tools = characterRightHandTools.get()) tools->SetTools(CharacterHandTools::ToolsType::None);
    MoveRig(diePos);
}

void Character::Live() {
    if (auto* m = characterMovement.get()) m->RandomIdleAnim();
    if (auto* skin = characterSkin.get()) skin->SetObjectsForDead(true);
    MoveRig(livePos);
}

}  // namespace Plinkar
