/*
 * Changes the look of one model by passing each call on to the material components of its parts,
 * and shows or hides the objects tied to being alive. Attach fills both lists from the engine's
 * model, so the other calls have nothing to act on until it has run.
 */
#include "game/shell/characters/CharacterModel.h"

#include "engine/character/HumanoidModel.h"

namespace Plinkar {

void CharacterModel::ChangeMaterials(const engine::MaterialPtr& material) {
    for (const auto& m : characterMaterials)
        if (auto* part = m.get()) part->ChangeMaterial(material);
}

void CharacterModel::SetOriginalMaterials() {
    for (const auto& m : characterMaterials)
        if (auto* part = m.get()) part->SetOriginalMaterial();
}

void CharacterModel::SetObjectsForDead(bool isShown) {
    for (const auto& o : objectsForDead)
        if (auto* go = o.get()) go->SetActive(isShown);
}

CharacterModel* CharacterModel::Attach(engine::HumanoidModel& model) {
    // A second call for the same model returns the first component, so its parts are not given
    // another material component.
    if (auto* existing = model.GetComponent<CharacterModel>()) return existing;
    auto* result = model.gameObject()->AddComponent<CharacterModel>();
    for (const auto& part : model.parts()) {
        auto* renderer = part.renderer.get();
        // A part without a renderer gets no entry, so characterMaterials can be shorter than the
        // model's part list.
        if (!renderer) continue;
        auto* material = renderer->gameObject()->AddComponent<CharacterMaterial>();
        material->skinnedMeshRenderer = renderer;
        material->originalMaterial = part.original;
        result->characterMaterials.emplace_back(material);
    }
    result->objectsForDead = model.aliveOnly();
    return result;
}

}  // namespace Plinkar
