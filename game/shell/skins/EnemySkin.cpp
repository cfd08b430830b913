/*
 * Records each mesh's material in Awake, so that the grey look can be undone. Both switches walk
 * that record, not skinMeshs.
 */
#include "game/shell/skins/EnemySkin.h"

void EnemySkin::Awake() {
    for (const auto& m : skinMeshs)
        if (auto* mesh = m.get()) dictDefaultMat.emplace_back(mesh, mesh->sharedMaterial());
}

void EnemySkin::Start() {
    if (grayOnStart) ToGrayMaterial();
}

void EnemySkin::ToGrayMaterial() {
    for (const auto& [mesh, original] : dictDefaultMat)
        if (auto* m = mesh.get()) m->SetSharedMaterial(grayMat);
}

void EnemySkin::ToDefaultMaterial() {
    for (const auto& [mesh, original] : dictDefaultMat)
        if (auto* m = mesh.get()) m->SetSharedMaterial(original);
}

// Newly found meshes take part in the grey switch if this runs before Awake, where the materials
// are recorded.
void EnemySkin::GetSkinnedMeshs() {
    skinMeshs.clear();
    for (auto* mesh : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) skinMeshs.emplace_back(mesh);
}
