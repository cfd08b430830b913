/*
 * Fills the arena with copies of a template and keeps a reference to each one's EnemyBot. The two
 * queries scan that list and skip the dead, which stay in it, so indices do not shift during play.
 * CreateEnemy has to run before StartEnemies, which starts only the bots already in the list.
 */
#include "game/minigames/game09_counteract/EnemyHandle.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Game9 {

namespace {

// Squared, to spare a root for each opponent; compare it only with squared distances.
float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void EnemyHandle::CreateEnemy(int amount, engine::Vector2 rangeX, engine::Vector2 rangeZ) {
    engine::GameObject* prefab = _template.get();
    if (!prefab) {
        Log::Error("Game9.EnemyHandle: no opponent template");
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const float x = engine::Random::Range(rangeX.x, rangeX.y);
        const float z = engine::Random::Range(rangeZ.x, rangeZ.y);
        engine::GameObject* copy = engine::Object::Instantiate(*prefab, transform());
        // The copy is placed before it is switched on, so it never appears active at the
        // template's position.
        copy->transform()->SetPosition({x, 0, z});
        copy->SetActive(true);
        if (EnemyBot* bot = copy->GetComponent<EnemyBot>()) _enemies.emplace_back(bot);
    }
}

void EnemyHandle::StartEnemies() {
    for (const auto& held : _enemies)
        if (EnemyBot* bot = held.get()) bot->isStarted = true;
}

EnemyBot* EnemyHandle::GetEnemyInRangle(engine::Vector3 point, float range) const {
    for (const auto& held : _enemies) {
        EnemyBot* bot = held.get();
        // For a reach of 1.3 the limit is 1.69 squared, and an opponent exactly at the limit
        // counts as in range.
        if (bot && bot->IsActive() && SqrDistance(bot->transform()->position(), point) <= range * range)
            return bot;
    }
    return nullptr;
}

EnemyBot* EnemyHandle::GetEnemyNearest(engine::Vector3 point) {
    // Both members outlast the call, so each search must reset them or an old result could win.
    // The start value is a squared distance too, which limits the search to about 3162 units.
    _distanceEnemyNearest = 1e7f;
    _indexEnemyNearest = -1;
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        EnemyBot* bot = _enemies[i].get();
        if (!bot || !bot->IsActive()) continue;
        const float d = SqrDistance(bot->transform()->position(), point);
        if (d <= _distanceEnemyNearest) {
            _distanceEnemyNearest = d;
            _indexEnemyNearest = static_cast<int>(i);
        }
    }
    return _indexEnemyNearest < 0 ? nullptr : _enemies[static_cast<std::size_t>(_indexEnemyNearest)].get();
}

}  // namespace Game9
