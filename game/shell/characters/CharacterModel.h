#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "game/shell/characters/CharacterMaterial.h"

namespace engine {
class HumanoidModel;
}

namespace Plinkar {

// One dressed model of a character (one skin type): its parts and what it wears only while alive.
class CharacterModel : public engine::Component {
public:
    std::vector<engine::Ref<CharacterMaterial>> characterMaterials;
    std::vector<engine::Ref<engine::GameObject>> objectsForDead;

    void ChangeMaterials(const engine::MaterialPtr& material);
    void SetOriginalMaterials();
    void SetObjectsForDead(bool isShown);

    // Puts a CharacterModel on a humanoid's model, with a CharacterMaterial on each part.
    static CharacterModel* Attach(engine::HumanoidModel& model);
};

}  // namespace Plinkar
