/*
 * Swaps the shared material of one skinned part and can put the remembered one back; without a
 * renderer nothing happens.
 */
#include "game/shell/characters/CharacterMaterial.h"

namespace Plinkar {

void CharacterMaterial::ChangeMaterial(const engine::MaterialPtr& material) {
    if (auto* r = skinnedMeshRenderer.get()) r->SetSharedMaterial(material);
}

void CharacterMaterial::SetOriginalMaterial() { ChangeMaterial(originalMaterial); }

}  // namespace Plinkar
