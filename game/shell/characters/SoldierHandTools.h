#pragma once

#include "game/shell/characters/HandTools.h"

namespace Plinkar {

// What a guard holds in its right hand.
class SoldierHandTools : public HandTools {
public:
    enum class ToolsType : int { None = 0, Gun = 1, Knife = 2 };

    void SetTools(ToolsType type) { Show(static_cast<int>(type)); }
};

}  // namespace Plinkar
