/*
 * Answers a collision with a Harmful object by raising the hit event and then playing the death
 * sound; TakeHit raises the event alone, without the sound.
 */
#include "game/minigames/game13_runaway/HitReceiver.h"

#include "engine/physics/Collision.h"
#include "game/core/Tag.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

void HitReceiver::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tag::Harmful)) return;
    onReceiveHit.Raise();
    Sfx::Fx(MyLib::CategorySound::Fx_Death);
}

}  // namespace Game13
