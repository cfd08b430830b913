#pragma once

#include <memory>
#include <string>

#include "game/shell/shop/ItemProfileSO.h"

// The shop's two catalogues: the thirteen plain skins, then the eight epic ones.
class SkinCatalogue {
public:
    static std::shared_ptr<const ItemProfileSO> Profile(CategorySkin category);
    // The cell icon of a skin (see SkinIcons).
    static std::string IconName(int id);

    static constexpr int kFirstEpic = 13;
};
