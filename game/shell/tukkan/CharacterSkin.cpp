/*
 * Paints the suit and its number patch, two separate meshes that share one texture property. The
 * setters check or clamp the index, put the texture on the renderer's material and record the
 * choice. Gray and NotGray swap whole materials instead and leave the recorded indices alone.
 */
#include "game/shell/tukkan/CharacterSkin.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Tukkan {

int CharacterSkin::BaseMapKey() {
    static const int key = engine::Material::PropertyToID("_BaseMap");
    return key;
}

void CharacterSkin::SetSkin(int index) {
    // Must come before the clamp: with no textures its upper bound would be -1, below the lower
    // bound of 0, which std::clamp does not allow.
    if (skinTextures.empty()) {
        Log::Error("Tukkan.CharacterSkin on '", gameObject()->name(), "' has no suit textures");
        return;
    }
    ApplySkin(std::clamp(index, 0, static_cast<int>(skinTextures.size()) - 1));
}

void CharacterSkin::SetSkin(SkinType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(skinTextures.size())) {
        Log::Error("Tukkan.CharacterSkin on '", gameObject()->name(), "': suit ", index, " is outside the ",
                   skinTextures.size(), " textures; ignored");
        return;
    }
    ApplySkin(index);
}

// Expects an index already within skinTextures; both SetSkin overloads see to that.
void CharacterSkin::ApplySkin(int index) {
    if (engine::SkinnedMeshRenderer* suit = skinMeshRenderer.get())
        if (auto material = suit->material()) material->SetTexture(BaseMapKey(), skinTextures[static_cast<std::size_t>(index)]);
    // Recorded even when the suit has no renderer or material.
    _skin = index;
}

// The argument is an index into numberTextures, not the printed number: 3 selects the texture for
// 77.
void CharacterSkin::SetNumber(int number) {
    if (number < 0 || number >= static_cast<int>(numberTextures.size())) {
        Log::Error("Tukkan.CharacterSkin on '", gameObject()->name(), "': number ", number, " is outside the ",
                   numberTextures.size(), " textures; ignored");
        return;
    }
    if (engine::SkinnedMeshRenderer* patch = numberMeshRenderer.get())
        if (auto material = patch->material())
            material->SetTexture(BaseMapKey(), numberTextures[static_cast<std::size_t>(number)]);
    _number = number;
}

// The drawn index is an int, so this takes the clamping overload and a shorter texture list still
// gives a suit.
void CharacterSkin::RandomSkin() { SetSkin(engine::Random::Range(0, kSkinTypeCount)); }

void CharacterSkin::Gray() {
    if (auto* suit = skinMeshRenderer.get()) suit->SetSharedMaterials({grayMaterial});
    if (auto* patch = numberMeshRenderer.get()) patch->SetSharedMaterials({grayMaterial});
}

// Puts back the two base materials as they are; no texture is applied again from _skin or _number.
void CharacterSkin::NotGray() {
    if (auto* suit = skinMeshRenderer.get()) suit->SetSharedMaterials({skinMaterial});
    if (auto* patch = numberMeshRenderer.get()) patch->SetSharedMaterials({numberMaterial});
}

}  // namespace Tukkan
