#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/shell/tukkan/Character.h"
#include "game/shell/tukkan/CoffinRoom.h"
#include "game/shell/tukkan/Soldier.h"

namespace Tukkan {

struct CharacterSpec {
    std::string name = "Suited";
    int suit = 0;    // SkinType
    int number = 0;  // NumberType
    int face = 6;    // FaceType (Neutral)
    int mask = 0;    // MaskType
    int hat = 0;     // HatType
    CharacterHandTools::ToolsType tool = CharacterHandTools::ToolsType::None;
};

struct SoldierSpec {
    std::string name = "Guard";
    int look = 0;  // SoldierSkin::SkinType
    bool randomSkin = false;
};

// This set on the procedural humanoid: suited players with a number patch, a face, eight masks,
// twenty-five hats and seventeen tools; guards in four looks; and the coffin room.
class TukkanBuilder {
public:
    // Under parent, or at the root of the active scene.
    static Character* BuildCharacter(engine::Transform* parent, const CharacterSpec& spec = {});
    static Soldier* BuildSoldier(engine::Transform* parent, const SoldierSpec& spec = {});
    // A dark room with a coffin and four guards dancing around it, and its music.
    static CoffinRoom* BuildCoffinRoom(engine::Transform* parent);
};

}  // namespace Tukkan
