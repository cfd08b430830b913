#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Tukkan {

class CharacterHandTools : public engine::Behaviour {
public:
    enum class ToolsType {
        None, Batana, Sword1, Sword2, Sword3, Sword4, Sword5, Sword6, Sword7, Sword8, Sword9, Sword10,
        Sword11, Sword12, Sword13, WoodenSword, Knife, Paper,
    };
    static constexpr int kToolsTypeCount = 18;

    std::vector<engine::Ref<engine::GameObject>> handTools;

    // A tool past the list is logged and ignored.
    void SetTools(ToolsType type);
};

}  // namespace Tukkan
