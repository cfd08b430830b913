/*
 * Swaps materials on a humanoid model's part renderers and toggles its alive-only objects, passing
 * over references that yield null.
 */
#include "engine/character/HumanoidModel.h"

#include "engine/core/GameObject.h"
#include "engine/mesh/SkinnedMeshRenderer.h"

namespace engine {

// The first matching entry wins; null can also mean the part is listed but its reference yields
// nothing.
SkinnedMeshRenderer* HumanoidModel::renderer(BodyPart part) const {
    for (const auto& p : parts_)
        if (p.part == part) return p.renderer.get();
    return nullptr;
}

// Leaves each part's original untouched, so SetOriginalMaterials can undo it.
void HumanoidModel::ChangeMaterials(const MaterialPtr& material) {
    for (const auto& p : parts_)
        if (auto* r = p.renderer.get()) r->SetSharedMaterial(material);
}

void HumanoidModel::SetOriginalMaterials() {
    for (const auto& p : parts_)
        if (auto* r = p.renderer.get()) r->SetSharedMaterial(p.original);
}

void HumanoidModel::SetAliveObjects(bool shown) {
    for (const auto& o : aliveOnly_)
        if (auto* go = o.get()) go->SetActive(shown);
}

}  // namespace engine
