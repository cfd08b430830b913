/*
 * Drifts a cloud each frame by its speed times the frame time; past the upper x limit only x is
 * reset, keeping height and depth.
 */
#include "game/minigames/game08_matrix/CloudMove.h"

#include "engine/math/Random.h"

namespace Game9 {

void CloudMove::Start() {
    _speed = engine::Random::Range(_speedRange.x, _speedRange.y);
}

void CloudMove::Update() {
    engine::Vector3 at = transform()->position() + _dir * (_speed * engine::Time::deltaTime());
    if (at.x > _clampRange.y) at.x = _clampRange.x;
    transform()->SetPosition(at);
}

}  // namespace Game9
