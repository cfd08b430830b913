#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "engine/tween/TweenHandle.h"

namespace Game15 {

// The carrier of the ring of rooms: turns about world up.
class RoomRotation : public engine::Behaviour {
public:
    // Called once each time a turn ends, the ring at rest.
    std::function<void()> onStopped;

    // By turn x 360 degrees, relative to where it stands, over time seconds, easing in and out.
    void Rotate(float turn, float time);
    void StopRotate();
    bool IsTurning() const { return _turn.IsActive(); }
    // Ends a turn under way at its end pose at once (its stop call included).
    void Settle();
    // Where a turn by turn x 360 degrees from where the carrier stands leaves it.
    engine::Quaternion EndRotation(float turn) const;

private:
    engine::TweenHandle _turn;
};

}  // namespace Game15
