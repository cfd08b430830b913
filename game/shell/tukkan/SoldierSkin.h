#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/mesh/Texture.h"

namespace Tukkan {

// The guard's look: one of four textures on the renderer's own material, or grey.
class SoldierSkin : public engine::Behaviour {
public:
    enum class SkinType { Circle, Cross, Square, Triangle };
    static constexpr int kSkinTypeCount = 4;

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<std::shared_ptr<engine::Texture>> skinTextures;
    engine::MaterialPtr skinMaterial;
    engine::MaterialPtr grayMaterial;

    // A texture past the list is logged and ignored.
    void SetSkin(int skinType);
    void RandomSkin();
    void Gray();
    void NotGray();

private:
    // Drops the renderer's own material instance (a shared material is left alone), then wears `material`.
    void Wear(const engine::MaterialPtr& material);
};

}  // namespace Tukkan
