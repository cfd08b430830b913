/*
 * Paints a guard's mask or swaps its whole material for grey and back. SetSkin changes a texture
 * on the material now worn, while Gray and NotGray go through Wear, which replaces that material.
 * The chosen index is not stored, so a particular mark has to be set after NotGray.
 */
#include "game/shell/tukkan/SoldierSkin.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Tukkan {

void SoldierSkin::SetSkin(int skinType) {
    if (skinType < 0 || skinType >= static_cast<int>(skinTextures.size())) {
        Log::Error("Tukkan.SoldierSkin on '", gameObject()->name(), "': texture ", skinType, " is outside the ",
                   skinTextures.size(), " textures; ignored");
        return;
    }
    static const int baseMap = engine::Material::PropertyToID("_BaseMap");
    if (engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.get())
        if (auto material = renderer->material())
            material->SetTexture(baseMap, skinTextures[static_cast<std::size_t>(skinType)]);
}

void SoldierSkin::RandomSkin() { SetSkin(engine::Random::Range(0, kSkinTypeCount)); }

void SoldierSkin::Gray() { Wear(grayMaterial); }
void SoldierSkin::NotGray() { Wear(skinMaterial); }

void SoldierSkin::Wear(const engine::MaterialPtr& material) {
    engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.get();
    if (!renderer) return;
    // Only an instance that belongs to this renderer is destroyed. The guard and grey materials
    // are shared with other characters, which would lose them too.
    if (const engine::MaterialPtr current = renderer->sharedMaterial(); current && renderer->OwnsInstance(current.get()))
        engine::Object::Destroy(current.get());
    renderer->SetSharedMaterials({material});
}

}  // namespace Tukkan
