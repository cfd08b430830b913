#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Boss.h"

namespace Plinkar {

// The boss: an object holding both boss models, the older one in a black coat and faceted black mask,
// the newer one in a crimson coat with a gold mask, crown and cape. Its Boss shows one of them.
class BossBuilder {
public:
    static Boss* Build(engine::Transform* parent);
};

}  // namespace Plinkar
