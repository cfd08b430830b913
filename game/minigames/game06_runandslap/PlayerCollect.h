#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game06_runandslap/TypeItemCollect.h"

namespace Game6 {

// Marks a track item with its kind.
class PlayerCollect : public engine::Behaviour {
public:
    TypeItemCollect _typeItem = TypeItemCollect::Candy;

    TypeItemCollect TypeItem() const { return _typeItem; }
};

}  // namespace Game6
