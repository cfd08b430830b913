#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"

namespace Game2 {

// The shattered glass: shards that fall where a glass broke.
class EffectBreak : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;

    // Real seconds until the shards are gone.
    static constexpr float kLifetime = 10.f;

    // Shows the shards at position in the material, and removes them kLifetime later.
    void Show(engine::Vector3 position, const engine::MaterialPtr& material);
};

}  // namespace Game2
