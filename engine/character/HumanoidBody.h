#pragma once

#include <memory>
#include <string>

#include "engine/character/HumanoidSkin.h"

namespace engine {

class Mesh;

// Builds the body of a skin from primitives, one mesh per part. Every vertex is bound to one bone
// (rigid skinning); vertices are in rig space at rest and the bind poses are HumanoidRig::BindPose,
// so a SkinnedMeshRenderer given the bones in HumanBone order draws the body on them.
class HumanoidBody {
public:
    // Null when the skin has nothing of that part.
    static std::shared_ptr<Mesh> Build(const HumanoidSkin& skin, BodyPart part);
    // The key under which meshes that come out the same are shared.
    static std::string MeshKey(const HumanoidSkin& skin, BodyPart part);
    // One coarse mesh of the clothes, skin and shoes together, which casts the body's shadow in
    // place of its parts; eyes, patches and masks cast none, hats their own.
    static std::shared_ptr<Mesh> BuildShadow(const HumanoidSkin& skin);
    static std::string ShadowKey(const HumanoidSkin& skin);
    // The hat's coarse stand-in for the shadow pass; null without a hat.
    static std::shared_ptr<Mesh> BuildHatShadow(const HumanoidSkin& skin);
    static std::string HatShadowKey(const HumanoidSkin& skin);
};

}  // namespace engine
