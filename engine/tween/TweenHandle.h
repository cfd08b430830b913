#pragma once

#include <typeinfo>

#include "engine/tween/TweenControl.h"

namespace engine {

// A single tween (or a delayed call). Value-type settings name the tween's own value type: a move
// takes Vector3, a colour tween Color, an int tween int, and so on; a wrong type is logged and ignored.
class TweenHandle final : public TweenControl<TweenHandle> {
public:
    using TweenControl::TweenControl;

    // The end value counts from the start value. Set it before the tween starts.
    TweenHandle SetRelative(bool relative = true) const {
        DoSetRelative(relative);
        return *this;
    }
    // Plays from the given end value to the current one; the target jumps to the given value at once.
    TweenHandle From() const {
        DoFrom();
        return *this;
    }
    template <class T>
    TweenHandle ChangeStartValue(const T& start) const {
        DoChangeValues(typeid(T), &start, nullptr);
        return *this;
    }
    template <class T>
    TweenHandle ChangeEndValue(const T& end) const {
        DoChangeValues(typeid(T), nullptr, &end);
        return *this;
    }
    template <class T>
    TweenHandle ChangeValues(const T& start, const T& end) const {
        DoChangeValues(typeid(T), &start, &end);
        return *this;
    }
};

}  // namespace engine
