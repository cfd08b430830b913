/*
 * Shows or hides the parts of one skin and swaps their materials. Enable has to run before the
 * material calls, because they walk the list it records.
 */
#include "game/shell/skins/CharacterSkinGroup.h"

void CharacterSkinGroup::Enable() {
    // Recording again on a later call could take the grey material for the default one.
    const bool record = dictDefaultMats.empty();
    for (const auto& p : _allParts) {
        engine::GameObject* part = p.get();
        if (!part) continue;
        part->SetActive(true);
        if (!record) continue;
        // Parts without a skinned mesh are shown but keep their material when the group turns
        // grey.
        if (auto* mesh = part->GetComponent<engine::SkinnedMeshRenderer>()) dictDefaultMats.emplace_back(mesh, mesh->sharedMaterial());
    }
}

void CharacterSkinGroup::Disable() {
    for (const auto& p : _allParts)
        if (engine::GameObject* part = p.get()) part->SetActive(false);
}

void CharacterSkinGroup::ToGrayMat(const engine::MaterialPtr& material) {
    for (const auto& [mesh, original] : dictDefaultMats)
        if (auto* m = mesh.get()) m->SetSharedMaterial(material);
}

void CharacterSkinGroup::ToDefaultMat() {
    for (const auto& [mesh, original] : dictDefaultMats)
        if (auto* m = mesh.get()) m->SetSharedMaterial(original);
}
