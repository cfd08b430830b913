#pragma once

#include "game/shell/characters/HandTools.h"

namespace Plinkar {

// What a player holds in its right hand.
class CharacterHandTools : public HandTools {
public:
    enum class ToolsType : int { None = 0, Knife = 1 };

    void SetTools(ToolsType type) { Show(static_cast<int>(type)); }
};

}  // namespace Plinkar
