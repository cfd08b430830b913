#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

namespace Plinkar {

struct CharacterSpec {
    std::string name = "Character";
    // The skin shown at first; outside 0..20 none is shown until a skin is set.
    int skin = 0;
    bool ragdoll = true;
};

// A player on the procedural humanoid: the player graph, a knife in the right hand, the ragdoll, and
// the Plinkar companions on its root.
class CharacterBuilder {
public:
    // Under parent, or at the root of the active scene.
    static Character* Build(engine::Transform* parent, const CharacterSpec& spec = {});

    // Where the rig sits while the death pose lies on the ground.
    static constexpr engine::Vector3 kDiePos{0, 0.02f, 0};
};

}  // namespace Plinkar
