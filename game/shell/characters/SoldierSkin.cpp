/*
 * Puts a symbol on a guard's mask by setting a texture on the listed renderers, and shows or hides
 * what the guard wears only while alive. The textures and renderers must be filled in before
 * SetSkin can have an effect.
 */
#include "game/shell/characters/SoldierSkin.h"

#include "engine/math/Random.h"
#include "engine/mesh/Material.h"
#include "game/core/Log.h"

namespace Plinkar {

int SoldierSkin::BaseMapKey() {
    // The name is looked up on the first call and its id kept for later ones.
    static const int key = engine::Material::PropertyToID("_BaseMap");
    return key;
}

void SoldierSkin::SetSkin(int skinType) {
    const int count = static_cast<int>(skinTextures.size());
    if (skinType < 0 || skinType >= count) {
        Log::Error("SoldierSkin on '", gameObject()->name(), "': texture ", skinType, " is outside the ", count,
                   " textures; ignored");
        return;
    }
    const auto& texture = skinTextures[static_cast<std::size_t>(skinType)];
    // Changing a shared material here would put this symbol on other guards too.
    for (const auto& r : skinnedMeshRenderers)
        if (auto* renderer = r.get())
            if (auto material = renderer->material()) material->SetTexture(BaseMapKey(), texture);
}

void SoldierSkin::RandomSkin() { SetSkin(engine::Random::Range(0, kSkinTypeCount)); }

void SoldierSkin::SetObjectsForDead(bool isShown) {
    for (const auto& o : objectsForDead)
        if (auto* go = o.get()) go->SetActive(isShown);
}

}  // namespace Plinkar
