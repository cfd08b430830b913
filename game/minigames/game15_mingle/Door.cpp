#include "game/minigames/game15_mingle/Door.h"

#include "game/core/Log.h"

namespace Game15 {

void Door::PlayState(int hash) {
    if (engine::Animator* a = animator.get())
        a->Play(hash, 0, 0.f);
    else
        Log::Error("Door '", gameObject()->name(), "' has no animator");
}

}  // namespace Game15
