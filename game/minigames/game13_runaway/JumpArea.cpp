/*
 * Makes a member that enters the trigger jump with the area's force; a Player-tagged object
 * without a Member component is passed over, with no bounce sound either.
 */
#include "game/minigames/game13_runaway/JumpArea.h"

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

void JumpArea::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (!go->CompareTag(Tag::Player)) return;
    Member* member = go->GetComponent<Member>();
    if (!member) return;
    member->Jump(force);
    Sfx::Fx(MyLib::CategorySound::Fx_JumpBounc);
}

}  // namespace Game13
