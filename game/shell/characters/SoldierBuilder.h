#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/shell/characters/Soldier.h"

namespace Plinkar {

struct SoldierSpec {
    std::string name = "Soldier";
    SoldierSkin::SkinType mark = SoldierSkin::SkinType::Circle;
    SoldierHandTools::ToolsType tool = SoldierHandTools::ToolsType::Gun;
    bool randomSkin = false;
    bool ragdoll = true;
};

// A guard on the procedural humanoid: the guard graph, a gun and a knife in the right hand, the mask
// whose symbol is its look, the ragdoll, and the Plinkar companions on its root.
class SoldierBuilder {
public:
    static Soldier* Build(engine::Transform* parent, const SoldierSpec& spec = {});
};

}  // namespace Plinkar
