#pragma once

#include "engine/core/Core.h"

namespace Game13 {

// On a member: a solid contact with anything harmful is a hit.
class HitReceiver : public engine::Behaviour {
public:
    // What a hit does; the member binds its TakeHit when it starts.
    engine::Event<> onReceiveHit;

    void TakeHit() { onReceiveHit.Raise(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Game13
