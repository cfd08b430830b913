#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/character/HumanoidGraphs.h"
#include "engine/character/HumanoidSkin.h"
#include "engine/mesh/Material.h"

namespace engine {

class Mesh;

// Meshes, materials and animator graphs shared by every humanoid of the running engine.
class HumanoidAssets {
public:
    // The engine's instance, made on first use.
    static HumanoidAssets& Get();

    std::shared_ptr<AnimatorController> Controller(HumanoidGraph graph);
    // Null when the skin has nothing of that part.
    std::shared_ptr<Mesh> PartMesh(const HumanoidSkin& skin, BodyPart part);
    // The coarse stand-in that casts the skin's body shadow.
    std::shared_ptr<Mesh> ShadowMesh(const HumanoidSkin& skin);
    // The coarse stand-in that casts the skin's hat shadow; null without a hat.
    std::shared_ptr<Mesh> HatShadowMesh(const HumanoidSkin& skin);
    // The shared material of one part of one skin of a look.
    MaterialPtr PartMaterial(HumanoidLook look, int skinIndex, BodyPart part);
    // Worn by eliminated characters.
    MaterialPtr Grey();
    MaterialPtr Named(const std::string& name, const Color& color);
    std::shared_ptr<Mesh> Shared(const std::string& key, std::shared_ptr<Mesh> (*make)());

private:
    // The mesh already made with the same geometry, when there is one: skins whose parts come out
    // alike (most eyes, heads and hands, many shadow bodies) then share a mesh and draw together.
    std::shared_ptr<Mesh> Unique(std::shared_ptr<Mesh> built);

    std::map<int, std::shared_ptr<AnimatorController>> controllers_;
    std::map<std::string, std::shared_ptr<Mesh>> meshes_;
    // Every mesh made, by name and size.
    std::map<std::tuple<std::string, std::size_t, std::size_t>, std::vector<std::shared_ptr<Mesh>>> made_;
    std::map<std::string, MaterialPtr> materials_;
};

}  // namespace engine
