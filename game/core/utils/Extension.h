#pragma once

#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Random.h"

// List and scene helpers shared by the game.
class Extension {
public:
    // amount copies of the template as children of parent, in order; each deactivated when hide.
    static std::vector<engine::GameObject*> ClonePrefabs(engine::Transform* parent, const engine::GameObject& prefab,
                                                         int amount, bool hide);

    // In place: item i swaps with a uniform pick from [i, count).
    template <class List>
    static void Shuffle(List& list) {
        engine::Random::Shuffle(list);
    }

    using Segment = std::pair<engine::Vector3, engine::Vector3>;
    // The debug circle in the horizontal plane through centre: 99 segments joining the points at i/100
    // of a turn (the last point is not joined back to the first), each offset turned by rotation.
    static std::vector<Segment> DrawGizmosCircle(const engine::Vector3& center, float radius);
    static std::vector<Segment> DrawGizmosCircle(const engine::Vector3& center, const engine::Quaternion& rotation,
                                                 float radius);
};
