#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"

namespace Plinkar {

// One skinned part of a character model and the material it was made with.
class CharacterMaterial : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::MaterialPtr originalMaterial;

    void ChangeMaterial(const engine::MaterialPtr& material);
    void SetOriginalMaterial();
};

}  // namespace Plinkar
