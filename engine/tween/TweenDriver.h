#pragma once

#include <typeinfo>

#include "engine/math/Easing.h"

namespace engine {

class Object;

// The part of a tween that knows what it animates. The timeline (delay, loops, ease, callbacks) is the
// manager's; a driver only reads its start and writes the value for an eased progress.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Once, when the tween starts after its delay: reads the start value from the target.
    virtual void Capture(Object& target) = 0;
    // Writes the value at eased progress e (0 start, 1 end; overshooting eases go beyond).
    // increments is the number of finished loops of an incremental tween.
    virtual void Apply(Object& target, float e, int increments) = 0;

    // The end value is taken as an offset from the start. False when the kind has no such option.
    virtual bool SetRelative(bool /*relative*/) { return false; }
    // The current value becomes the end and the given end the start, written at once.
    virtual bool MakeFrom(Object& /*target*/) { return false; }
    // Either pointer may be null; false when type is not the tween's value type.
    virtual bool ChangeValues(const std::type_info& /*type*/, const void* /*start*/, const void* /*end*/) {
        return false;
    }
    virtual Ease defaultEase() const { return Ease::OutQuad; }
};

}  // namespace engine
