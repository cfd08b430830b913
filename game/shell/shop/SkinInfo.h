#pragma once

#include <string>

#include "game/core/Constrains.h"

// One skin of a shop catalogue: the character's skin type, the cell's icon sprite and the price in coins.
struct SkinInfo {
    int id = 0;
    std::string sprite;
    int price = Constrains::CoinBuySkinInShop;
};
