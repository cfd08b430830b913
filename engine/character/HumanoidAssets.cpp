/*
 * Builds meshes, materials and animator controllers on demand and keeps them for all humanoids to
 * share. A key lookup avoids building a mesh twice; for body parts and shadows Unique then
 * compares the new geometry with earlier meshes, so different keys can lead to one mesh. Because
 * results are shared, a change to one shows on every character that uses it.
 */
#include "engine/character/HumanoidAssets.h"

#include "engine/character/HumanoidBody.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Texture.h"

namespace engine {

HumanoidAssets& HumanoidAssets::Get() { return Engine::Get().Service<HumanoidAssets>(); }

std::shared_ptr<AnimatorController> HumanoidAssets::Controller(HumanoidGraph graph) {
    auto& c = controllers_[static_cast<int>(graph)];
    if (!c) c = HumanoidGraphs::Build(graph);
    return c;
}

std::shared_ptr<Mesh> HumanoidAssets::PartMesh(const HumanoidSkin& skin, BodyPart part) {
    if (!skin.Has(part)) return nullptr;
    const std::string key = HumanoidBody::MeshKey(skin, part);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    auto mesh = Unique(HumanoidBody::Build(skin, part));
    // Stored even when null, so a part without geometry is not built again.
    meshes_.emplace(key, mesh);
    return mesh;
}

std::shared_ptr<Mesh> HumanoidAssets::ShadowMesh(const HumanoidSkin& skin) {
    auto& m = meshes_[HumanoidBody::ShadowKey(skin)];
    if (!m) m = Unique(HumanoidBody::BuildShadow(skin));
    return m;
}

std::shared_ptr<Mesh> HumanoidAssets::HatShadowMesh(const HumanoidSkin& skin) {
    auto& m = meshes_[HumanoidBody::HatShadowKey(skin)];
    // Without a hat the entry stays null and the build is tried again on the next call.
    if (!m) m = Unique(HumanoidBody::BuildHatShadow(skin));
    return m;
}

namespace {

// Floats are compared exactly, so the smallest difference keeps two meshes apart. The submesh
// counts are matched before the loop, which makes index i valid for both.
bool SameGeometry(const Mesh& a, const Mesh& b) {
    if (a.vertices() != b.vertices() || a.normals() != b.normals() || a.uv() != b.uv() ||
        a.colors() != b.colors() || a.boneIndices() != b.boneIndices() || a.bindposes() != b.bindposes() ||
        a.subMeshCount() != b.subMeshCount())
        return false;
    for (int i = 0; i < a.subMeshCount(); ++i)
        if (a.triangles(i) != b.triangles(i)) return false;
    return true;
}

}  // namespace

std::shared_ptr<Mesh> HumanoidAssets::Unique(std::shared_ptr<Mesh> built) {
    if (!built) return built;
    // Name and counts narrow the search, and the full comparison runs only within that group. Eyes
    // of two patterns have different keys in meshes_ but the same name here, so they can still
    // become one mesh.
    auto& alike = made_[{built->name(), built->vertexCount(), built->indexCount()}];
    for (const auto& m : alike)
        if (SameGeometry(*m, *built)) return m;
    alike.push_back(built);
    return built;
}

std::shared_ptr<Mesh> HumanoidAssets::Shared(const std::string& key, std::shared_ptr<Mesh> (*make)()) {
    auto& m = meshes_[key];
    if (!m) m = make();
    return m;
}

MaterialPtr HumanoidAssets::Named(const std::string& name, const Color& color) {
    // The colour counts only when the name is new; a later call with another colour gets the
    // existing material unchanged.
    auto& m = materials_[name];
    if (!m) m = Material::Create(name, color);
    return m;
}

MaterialPtr HumanoidAssets::Grey() { return Named("Humanoid Grey", Color::Hex(0x9A9A9A)); }

MaterialPtr HumanoidAssets::PartMaterial(HumanoidLook look, int skinIndex, BodyPart part) {
    const HumanoidSkin* skin = HumanoidSkins::Find(look, skinIndex);
    if (!skin || !skin->Has(part)) return nullptr;
    // For example "player 3 " and then the part's name. Skins with equal colours still get
    // separate materials.
    const std::string key = std::string(look == HumanoidLook::Player ? "player " : "guard ") + std::to_string(skinIndex) +
                            " " + BodyPartName(part);
    auto& m = materials_[key];
    if (m) return m;
    m = Material::Create(skin->name + " " + BodyPartName(part));
    switch (part) {
        case BodyPart::Primary: m->SetColor(skin->primary); break;
        case BodyPart::Secondary: m->SetColor(skin->secondary); break;
        case BodyPart::Skin: m->SetColor(skin->skinTone); break;
        case BodyPart::Shoes: m->SetColor(skin->shoes); break;
        case BodyPart::Eyes:
            m->SetColor(skin->eyes);
            if (skin->glowingEyes) m->SetEmission(skin->eyes * 0.8f);
            break;
        case BodyPart::Number: m->SetMainTexture(HumanoidSkins::NumberTexture(skin->number)); break;
        case BodyPart::Mask: m->SetMainTexture(HumanoidSkins::MarkTexture(skin->mark)); break;
        case BodyPart::Hat: m->SetColor(skin->hatColor); break;
    }
    return m;
}

}  // namespace engine
