#pragma once

#include <memory>
#include <vector>

#include "engine/mesh/Material.h"
#include "engine/mesh/Texture.h"

namespace Tukkan {

// The textures and shared materials of this set, made once and shared by every character.
class TukkanAssets {
public:
    static const std::vector<std::shared_ptr<engine::Texture>>& SuitTextures();    // 8
    static const std::vector<std::shared_ptr<engine::Texture>>& NumberTextures();  // 56
    static const std::vector<std::shared_ptr<engine::Texture>>& FaceTextures();    // 14
    static const std::vector<std::shared_ptr<engine::Texture>>& GuardTextures();   // 4
    // The printed number of each NumberType ("28", "75" ... "128", "456").
    static int NumberOf(int numberType);

    static const engine::MaterialPtr& SuitMaterial();
    static const engine::MaterialPtr& NumberMaterial();
    static const engine::MaterialPtr& FaceMaterial();
    static const engine::MaterialPtr& GuardMaterial();
    static const engine::MaterialPtr& GrayMaterial();
};

}  // namespace Tukkan
