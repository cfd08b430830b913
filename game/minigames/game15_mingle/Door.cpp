#include "game/minigames/game15_mingle/Door.h"

#include "game/core/Log.h"

namespace Game15 {

void Door::PlayState(int hash) {
    engine::Animator* a = animator.get();
    if (!a) {
        Log::Error("Door '", gameObject()->name(), "' has no animator");
        return;
    }
    a->SetEnabled(true);
    a->Play(hash, 0, 0.f);
    SetEnabled(true);
}

void Door::Update() {
    // The state has played to its end and its last pose is shown: the door is at rest.
    engine::Animator* a = animator.get();
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    if (a) a->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Game15
