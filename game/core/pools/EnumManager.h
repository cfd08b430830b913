#pragma once

#include <optional>
#include <string_view>

#include "game/core/pools/TypePool.h"

class EnumManager {
public:
    // A pool key from its number in text form; nullopt (logged) when the text is not one.
    static std::optional<TypePool> ConvertToPool(std::string_view text);
};
