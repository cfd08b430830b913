#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/mesh/Texture.h"

namespace Plinkar {

// A guard's look: the symbol on its mask, drawn from one texture per symbol.
class SoldierSkin : public engine::Component {
public:
    enum class SkinType : int { Circle = 0, Cross = 1, Square = 2, Triangle = 3 };
    static constexpr int kSkinTypeCount = 4;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    // Indexed by SkinType.
    std::vector<std::shared_ptr<engine::Texture>> skinTextures;
    std::vector<engine::Ref<engine::GameObject>> objectsForDead;

    static int BaseMapKey();

    // Each renderer's own material takes the texture; an index outside the textures is logged and ignored.
    void SetSkin(int skinType);
    void RandomSkin();
    void SetObjectsForDead(bool isShown);
};

}  // namespace Plinkar
