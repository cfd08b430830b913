#pragma once

#include <functional>

#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Tweens and callbacks laid out on one timeline and played as one tween. Build it before it starts
// (it starts on the first tween update after it is made); a tween put in a sequence is driven by it
// alone and must not have started. Sequences play linearly unless given an ease.
class TweenSequence final : public TweenControl<TweenSequence> {
public:
    using TweenControl::TweenControl;

    // After everything so far.
    TweenSequence Append(const TweenBase& tween) const;
    // At the same time as the tween added last.
    TweenSequence Join(const TweenBase& tween) const;
    // At `at` seconds from the sequence's start.
    TweenSequence Insert(float at, const TweenBase& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    // Shifts everything so far later by seconds.
    TweenSequence PrependInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> fn) const;
    TweenSequence InsertCallback(float at, std::function<void()> fn) const;

    operator TweenHandle() const { return TweenHandle(id()); }
};

}  // namespace engine
