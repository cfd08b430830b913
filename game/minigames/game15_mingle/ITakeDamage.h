#pragma once

#include "engine/core/Core.h"

namespace Game15 {

// A character that a room or the end of a mingle can kill: the player and every bot.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    // Dies, once: a dead character ignores further calls.
    virtual void TakeDamage() = 0;
    // The body becomes a child of source, so it stays with it (a room turning with the ring).
    virtual void SourceAttack(engine::Transform* source) = 0;
};

// A character held across frames: a handle to its behaviour, null once it is gone.
using CharacterRef = engine::Ref<engine::Behaviour>;

inline ITakeDamage* AsCharacter(const CharacterRef& character) {
    return dynamic_cast<ITakeDamage*>(character.get());
}

}  // namespace Game15
