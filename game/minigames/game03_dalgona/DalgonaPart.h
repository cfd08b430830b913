#pragma once

#include "engine/core/Core.h"
#include "engine/physics/SphereCollider.h"

namespace Game3 {

// A piece of candy, pivoted at the candy's centre; its sphere collider sits where the piece lies on
// the outline, so the collider's centre is also the way the piece flies when it breaks.
class DalgonaPart : public engine::Behaviour {
public:
    // The sign of the push when the piece breaks.
    int _dirrr = 1;
    engine::Ref<engine::SphereCollider> _sphereCollider;

    void Awake() override;

    // The collider's centre normalised; zero when it is (nearly) at the pivot.
    engine::Vector3 PushDirection() const;

protected:
    void Push(float distance);
};

}  // namespace Game3
