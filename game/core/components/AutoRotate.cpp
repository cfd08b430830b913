#include "game/core/components/AutoRotate.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "platform/Clock.h"

void AutoRotate::Start() {
    // Re-seeds the game's one generator, as the scenes always have; the app's clock keeps a pinned
    // test repeatable.
    const auto sinceEpoch = platform::Clock::Now().time_since_epoch();
    const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    engine::Random::InitState(static_cast<std::int64_t>(GetInstanceID()) + millisecond);
    _speed = _speedRotate + engine::Random::Range(_randomSpeedAdd.x, _randomSpeedAdd.y);
}

void AutoRotate::Update() {
    transform()->Rotate(_dirRotate * _speed * engine::Time::deltaTime(), _space == Space::World);
}
