#include "game/minigames/game12_escape/Electric.h"

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/shell/sound/Sfx.h"

namespace Game12 {

void Electric::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* body = other.gameObject();
    if (!body->CompareTag(Tag::Player)) return;
    // A body tagged as the squad's but with no member handle is not one of the squad.
    MemberBody* member = body->GetComponent<MemberBody>();
    if (!member) return;
    member->TakeHit();
    Sfx::Fx(MyLib::CategorySound::Fx_Death);
}

}  // namespace Game12
