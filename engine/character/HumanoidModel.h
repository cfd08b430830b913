#pragma once

#include <vector>

#include "engine/character/HumanoidSkin.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"

namespace engine {

// One dressed model of a humanoid (one skin): its part renderers, each with the material it was
// made with, and the objects shown only while the character is alive (hats and the like).
class HumanoidModel : public Component {
public:
    struct Part {
        BodyPart part = BodyPart::Primary;
        Ref<SkinnedMeshRenderer> renderer;
        MaterialPtr original;
    };

    HumanoidModel() = default;
    HumanoidModel(const HumanoidModel& other) = default;

    int skin() const { return skin_; }
    const std::vector<Part>& parts() const { return parts_; }
    // Null when the model has no such part.
    SkinnedMeshRenderer* renderer(BodyPart part) const;
    const std::vector<Ref<GameObject>>& aliveOnly() const { return aliveOnly_; }

    // Every part takes the material (grey for an eliminated character).
    void ChangeMaterials(const MaterialPtr& material);
    void SetOriginalMaterials();
    void SetAliveObjects(bool shown);

private:
    friend class HumanoidBuilder;
    int skin_ = -1;
    std::vector<Part> parts_;
    std::vector<Ref<GameObject>> aliveOnly_;
};

}  // namespace engine
