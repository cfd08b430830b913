#pragma once

#include <string>

#include "game/shell/shop/CategorySkin.h"
#include "game/shell/shop/SkinInfo.h"

// A catalogue entry as a loaded cell sees it.
class PlayerSkinDefine {
public:
    PlayerSkinDefine() = default;
    PlayerSkinDefine(const SkinInfo& info, CategorySkin category)
        : ID(info.id), categorySkin(category), price(info.price), Icon(info.sprite) {}

    int ID = 0;
    CategorySkin categorySkin = CategorySkin::Normal;
    int price = 0;
    std::string Icon;

    // As the saved data says now (false, logged, without saved data).
    bool IsUnlock() const;
    bool IsEquipped() const;
};
