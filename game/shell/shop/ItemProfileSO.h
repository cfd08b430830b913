#pragma once

#include <vector>

#include "game/shell/shop/CategorySkin.h"
#include "game/shell/shop/SkinInfo.h"

// The catalogue of one shop tab, in cell order.
struct ItemProfileSO {
    int id = 0;
    CategorySkin categorySkin = CategorySkin::Normal;
    std::vector<SkinInfo> skinInfos;
};
