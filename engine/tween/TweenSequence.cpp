/*
 * Forwards each building call to the current TweenManager, which holds the sequence's data; the
 * object here contributes only its id. Every method returns a copy of the handle, so calls chain
 * and all copies edit the same sequence. When there is no manager, a call changes nothing and
 * still returns the handle.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenSequence TweenSequence::Append(const TweenBase& tween) const {
    if (TweenManager* m = TweenManager::Current()) {
        // The sequence's present duration is the insertion time, so a sequence 2 seconds long
        // takes the new tween at 2.0. A dead sequence resolves to null and passes 0.0 on, leaving
        // SequenceInsert to deal with the id.
        const TweenRecord* seq = m->Resolve(id());
        m->SequenceInsert(id(), seq ? seq->duration : 0.0, tween.id(), false);
    }
    return *this;
}

TweenSequence TweenSequence::Join(const TweenBase& tween) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceInsert(id(), 0.0, tween.id(), true);
    return *this;
}

TweenSequence TweenSequence::Insert(float at, const TweenBase& tween) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceInsert(id(), at, tween.id(), false);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceInterval(id(), seconds, false);
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceInterval(id(), seconds, true);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> fn) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceCallback(id(), 0.0, true, std::move(fn));
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float at, std::function<void()> fn) const {
    if (TweenManager* m = TweenManager::Current()) m->SequenceCallback(id(), at, false, std::move(fn));
    return *this;
}

}  // namespace engine
