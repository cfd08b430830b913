/*
 * Starts one animator state by name when the object starts; without an animator it logs an error
 * and plays nothing.
 */
#include "game/shell/components/PlayAnimationOnStart.h"

#include "game/core/Log.h"

void PlayAnimationOnStart::Start() {
    if (auto* animator = _animator.get())
        animator->Play(_animationName);
    else
        Log::Error("PlayAnimationOnStart on ", gameObject()->name(), " has no Animator");
}
