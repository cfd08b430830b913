/*
 * While active, casts a ray at the wall on every update, sets the marker's depth from the hit and
 * lets the surface's tag choose between circle and cross.
 */
#include "game/minigames/game11_wallclimb/StickTarget.h"

#include "engine/physics/Physics.h"
#include "game/core/Tag.h"
#include "game/core/utils/SetShown.h"

namespace Game11 {

void StickTarget::SetActive(bool active) {
    _isActive = active;
    if (active) {
        Show();
    } else {
        SetShown(_xObject, false);
        SetShown(_oObject, false);
    }
}

void StickTarget::Show() {
    SetShown(_xObject, _isActive && _hasSeen && !_isCanStick);
    SetShown(_oObject, _isActive && _hasSeen && _isCanStick);
}

void StickTarget::Update() {
    if (!_isActive) return;
    engine::Transform* self = transform();
    const engine::Vector3 forward = self->forward();
    // Starting one unit behind the marker keeps a surface level with it, or slightly nearer, ahead
    // of the ray.
    const auto hit = engine::Physics::Raycast(self->position() - forward, forward, kRayLength, _layerCheck);
    if (!hit) return;
    engine::Vector3 at = self->position();
    at.z = hit->point.z - kInFront;
    self->SetPosition(at);
    engine::GameObject* surface = hit->gameObject();
    if (!surface) return;
    if (surface->CompareTag(Tag::Stone)) {
        _isCanStick = false;
    } else if (surface->CompareTag(Tag::Wall)) {
        _isCanStick = true;
    } else {
        // Surfaces with other tags leave the last verdict standing.
        return;
    }
    _hasSeen = true;
    Show();
}

}  // namespace Game11
