#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "game/shell/shop/CategorySkin.h"

// One skin of the older skin component: the objects it shows and the materials they had.
struct CharacterSkinGroup {
    int id = 0;
    bool isDefault = false;
    CategorySkin category = CategorySkin::Normal;
    std::string preview;
    int price = 2000;
    std::string name;
    std::vector<engine::Ref<engine::GameObject>> _allParts;
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, engine::MaterialPtr>> dictDefaultMats;

    // Shows the parts; the first time, records the material of each part that has a skinned mesh.
    void Enable();
    void Disable();
    void ToGrayMat(const engine::MaterialPtr& material);
    void ToDefaultMat();
};
