/*
 * Shifts a candy piece along the line from its pivot to its collider's centre, the step that the
 * inner and outer pieces share when they break.
 */
#include "game/minigames/game03_dalgona/DalgonaPart.h"

#include <glm/geometric.hpp>

namespace Game3 {

void DalgonaPart::Awake() {
    if (!_sphereCollider) _sphereCollider = GetComponent<engine::SphereCollider>();
}

engine::Vector3 DalgonaPart::PushDirection() const {
    const engine::SphereCollider* collider = _sphereCollider.get();
    if (!collider) return {0, 0, 0};
    const engine::Vector3 centre = collider->center();
    const float length = glm::length(centre);
    // A centre this close to the pivot gives no usable direction, so Push then leaves the piece
    // where it is.
    return length > 1e-5f ? centre / length : engine::Vector3{0, 0, 0};
}

void DalgonaPart::Push(float distance) {
    transform()->SetPosition(transform()->position() +
                             PushDirection() * (distance * static_cast<float>(_dirrr)));
}

}  // namespace Game3
