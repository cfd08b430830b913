/*
 * Updates a list of animator pointers each frame. Each animator stores its own slot, so removal
 * needs no search: it leaves a null hole, which Compact closes at once or, during a pass, when the
 * pass ends.
 */
#include "engine/animation/AnimatorSystem.h"

#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    if (animator.systemSlot_ >= 0) return;
    animator.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    const int slot = animator.systemSlot_;
    if (slot < 0 || slot >= static_cast<int>(animators_.size())) return;
    animators_[static_cast<std::size_t>(slot)] = nullptr;
    animator.systemSlot_ = -1;
    ++holes_;
    if (!iterating_) Compact();
}

void AnimatorSystem::Compact() {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->systemSlot_ = static_cast<int>(out);
        // Survivors move down in order and learn their new slot: A, null, B becomes A, B, with B
        // at 1.
        animators_[out++] = animators_[i];
    }
    animators_.resize(out);
    holes_ = 0;
}

void AnimatorSystem::OnUpdate(float dt) {
    iterating_ = true;
    // Animators enabled during this pass start next frame.
    const std::size_t n = animators_.size();
    // Indexing stays valid if an Add during the pass reallocates the vector.
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]; a && a->IsAlive()) {
            // Caught per animator, so one that throws does not stop those after it.
            try {
                a->Update(dt);
            } catch (const std::exception& e) {
                Log::Error("Animator on '", a->name(), "': ", e.what());
            }
        }
    iterating_ = false;
    Compact();
}

}  // namespace engine
