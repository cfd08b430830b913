#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/DalgonaCase.h"

namespace Game3 {

// A round candy tin with its lid. The tin's origin is the top of its floor, where a candy lies.
class DalgonaCaseBuilder {
public:
    // A tin the player can choose: a collider on the tins' layer and its DalgonaCase.
    static DalgonaCase* Build(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Color lid);
    // The same look, for the other contestants' tables.
    static engine::GameObject* BuildDecor(const std::string& name, engine::Transform* parent,
                                          engine::Vector3 position, engine::Color lid, float scale);
};

}  // namespace Game3
