/*
 * Turns a spec into a hierarchy of objects: nested bones, an animator, a holder for skinned
 * models, hidden tools in the right hand and, on request, the bodies and joints of a ragdoll.
 * Build fills in the Humanoid's private fields step by step, and the later steps look bones up
 * through it, so the bones must come first. BuildModel then adds one hidden model to such a
 * humanoid, binding each part's mesh to the same bone transforms. Meshes and materials are
 * requested from HumanoidAssets.
 */
#include "engine/character/HumanoidBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/character/HumanoidAssets.h"
#include "engine/character/HumanoidModel.h"
#include "engine/character/HumanoidRig.h"
#include "engine/character/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

using B = HumanBone;

std::shared_ptr<Mesh> UnitCube() { return Primitives::Cube(); }
// Radius 0.5 gives a diameter of 1, so sizes read as they do for a cube: the gun's barrel, {0.024,
// 0.12, 0.024}, is 0.024 thick and 0.12 long on Y.
std::shared_ptr<Mesh> UnitCylinder() { return Primitives::Cylinder(0.5f, 1.f, 12); }

// A block of a tool: a shared unit mesh scaled by its transform.
void Block(Transform* parent, const char* name, bool cylinder, const Vector3& position, const Vector3& size,
           const MaterialPtr& material) {
    auto& assets = HumanoidAssets::Get();
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(size);
    go->AddComponent<MeshFilter>(cylinder ? assets.Shared("tool cylinder", UnitCylinder)
                                          : assets.Shared("tool cube", UnitCube));
    go->AddComponent<MeshRenderer>(material);
}

enum class Shape { Box, Sphere, Capsule };

struct BodyDef {
    HumanBone bone;
    Shape shape;
    Vector3 center;
    Vector3 size;  // box size; x is the radius and y the height of spheres and capsules
    float mass;
    // Must name an earlier row, because BuildRagdoll looks it up among the bodies made so far. The
    // left lower arm has 3, the row of the left upper arm.
    int parent;    // index into the table, -1 for the root body
    Vector3 axis, swingAxis;
    // Both upper arms twist about the same +Z axis, but lifting outward turns them in opposite
    // directions; hence the left has -70 to 10 and the right -10 to 70. The root's zeros go
    // unused, as it gets no joint.
    float lowTwist, highTwist, swing1, swing2;
};

// Eleven bodies, about 19 kg in all; the hands, feet and neck ride on their parents' bodies.
const BodyDef kBodies[] = {
    {B::Hips, Shape::Box, {0, -0.02f, 0}, {0.32f, 0.2f, 0.2f}, 3.f, -1, {1, 0, 0}, {0, 0, 1}, 0, 0, 0, 0},
    {B::Chest, Shape::Box, {0, 0.04f, 0}, {0.34f, 0.42f, 0.21f}, 3.f, 0, {1, 0, 0}, {0, 0, 1}, -20, 20, 10, 10},
    {B::Head, Shape::Sphere, {0, 0.12f, 0}, {0.14f, 0, 0}, 1.5f, 1, {1, 0, 0}, {0, 0, 1}, -40, 25, 25, 25},
    {B::LeftUpperArm, Shape::Capsule, {0, -0.14f, 0}, {0.055f, 0.33f, 0}, 1.25f, 1, {0, 0, 1}, {1, 0, 0}, -70, 10, 50, 50},
    {B::LeftLowerArm, Shape::Capsule, {0, -0.17f, 0}, {0.05f, 0.38f, 0}, 1.f, 3, {1, 0, 0}, {0, 0, 1}, -90, 0, 5, 5},
    {B::RightUpperArm, Shape::Capsule, {0, -0.14f, 0}, {0.055f, 0.33f, 0}, 1.25f, 1, {0, 0, 1}, {1, 0, 0}, -10, 70, 50, 50},
    {B::RightLowerArm, Shape::Capsule, {0, -0.17f, 0}, {0.05f, 0.38f, 0}, 1.f, 5, {1, 0, 0}, {0, 0, 1}, -90, 0, 5, 5},
    {B::LeftUpperLeg, Shape::Capsule, {0, -0.21f, 0}, {0.075f, 0.48f, 0}, 2.f, 0, {1, 0, 0}, {0, 0, 1}, -90, 20, 30, 30},
    {B::LeftLowerLeg, Shape::Capsule, {0, -0.22f, 0}, {0.065f, 0.5f, 0}, 1.5f, 7, {1, 0, 0}, {0, 0, 1}, 0, 120, 5, 5},
    {B::RightUpperLeg, Shape::Capsule, {0, -0.21f, 0}, {0.075f, 0.48f, 0}, 2.f, 0, {1, 0, 0}, {0, 0, 1}, -90, 20, 30, 30},
    {B::RightLowerLeg, Shape::Capsule, {0, -0.22f, 0}, {0.065f, 0.5f, 0}, 1.5f, 9, {1, 0, 0}, {0, 0, 1}, 0, 120, 5, 5},
};

}  // namespace

Humanoid* HumanoidBuilder::Build(Transform* parent, const HumanoidSpec& spec) {
    GameObject* root = GameObject::Create(spec.name, parent);
    auto* h = root->AddComponent<Humanoid>();
    h->look_ = spec.look;

    GameObject* rig = GameObject::Create("Rig", root->transform());
    h->rig_ = rig->transform();
    // Reads each parent from bones_, so a parent has to come before its children in HumanBone. A
    // bone without a parent goes straight under the Rig.
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        const auto parentBone = HumanoidRig::Parent(bone);
        Transform* under = parentBone ? h->bone(*parentBone) : rig->transform();
        // The object takes the same name that HumanoidClips writes into its keys; another name
        // here would part the bone from its curves.
        GameObject* go = GameObject::Create(HumanBoneName(bone), under);
        go->transform()->SetLocalPosition(HumanoidRig::RestOffset(bone));
        h->bones_[static_cast<std::size_t>(i)] = go->transform();
    }

    auto* animator = root->AddComponent<Animator>();
    animator->SetController(HumanoidAssets::Get().Controller(spec.graph));
    h->animator_ = animator;

    h->models_ = GameObject::Create("Models", root->transform())->transform();
    // tools_ and toolKinds_ grow together, so one index serves both.
    for (HumanoidTool t : spec.tools) {
        h->tools_.emplace_back(BuildTool(h->bone(B::RightHand), t));
        h->toolKinds_.push_back(t);
    }
    // Comes after the animator, which BuildRagdoll hands to the Ragdoll, and while the bones still
    // stand at their rest offsets.
    if (spec.ragdoll) BuildRagdoll(*h);
    // Last, because BuildModel needs the look, the bones and the Models holder.
    h->SetSkin(spec.skin);
    return h;
}

// Makes a new model on each call without looking for an earlier one, so callers have to keep the
// result.
HumanoidModel* HumanoidBuilder::BuildModel(Humanoid& h, int skinIndex) {
    const HumanoidSkin* skin = HumanoidSkins::Find(h.look(), skinIndex);
    Transform* models = h.models_.get();
    if (!skin || !models) return nullptr;
    auto& assets = HumanoidAssets::Get();
    GameObject* go = GameObject::Create("Model " + std::to_string(skinIndex) + " " + skin->name, models);
    go->SetActive(false);
    auto* model = go->AddComponent<HumanoidModel>();
    model->skin_ = skinIndex;
    // In HumanBone order, which is what the meshes' bone indices count in.
    std::vector<Ref<Transform>> bones(h.bones_.begin(), h.bones_.end());
    for (int p = 0; p < kBodyPartCount; ++p) {
        const auto part = static_cast<BodyPart>(p);
        auto mesh = assets.PartMesh(*skin, part);
        // A part the skin lacks gets no object, so parts_ can be shorter than BodyPart and must
        // not be indexed by it.
        if (!mesh) continue;
        GameObject* partObject = GameObject::Create(BodyPartName(part), go->transform());
        auto* r = partObject->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(std::move(mesh));
        r->bones = bones;
        r->rootBone = h.bone(B::Hips);
        MaterialPtr material = assets.PartMaterial(h.look(), skinIndex, part);
        r->SetSharedMaterial(material);
        model->parts_.push_back(HumanoidModel::Part{part, r, material});
        if (part == BodyPart::Hat) model->aliveOnly_.emplace_back(partObject);
    }
    // The body's shadow is one coarse mesh on its first part; the hat casts its own, coarse too.
    if (SkinnedMeshRenderer* hat = model->renderer(BodyPart::Hat)) hat->shadowMesh = assets.HatShadowMesh(*skin);
    // The coarse mesh covers clothes, skin and shoes, so the other parts stop casting; otherwise
    // they would go through the shadow pass as well. Without a Primary part their setting stays as
    // it was.
    if (SkinnedMeshRenderer* body = model->renderer(BodyPart::Primary)) {
        body->shadowMesh = assets.ShadowMesh(*skin);
        for (const auto& p : model->parts_)
            if (p.part != BodyPart::Primary && p.part != BodyPart::Hat)
                if (auto* r = p.renderer.get()) r->castShadows = false;
    }
    return model;
}

GameObject* HumanoidBuilder::BuildTool(Transform* hand, HumanoidTool tool) {
    auto& assets = HumanoidAssets::Get();
    GameObject* go = GameObject::Create(tool == HumanoidTool::Knife ? "Knife" : "Gun", hand);
    go->SetActive(false);
    Transform* t = go->transform();
    // Tools lie along the hand's -Y, in the fist.
    if (tool == HumanoidTool::Knife) {
        // The pieces overlap slightly along Y so that no gap shows: the handle ends at -0.095, the
        // guard spans -0.094 to -0.106 and the blade starts at -0.105.
        Block(t, "Handle", false, {0, -0.05f, 0}, {0.028f, 0.09f, 0.034f}, assets.Named("Tool Wood", Color::Hex(0x5A3A22)));
        Block(t, "Guard", false, {0, -0.1f, 0}, {0.06f, 0.012f, 0.045f}, assets.Named("Tool Steel", Color::Hex(0x9EA4AA)));
        Block(t, "Blade", false, {0, -0.2f, 0}, {0.008f, 0.19f, 0.03f}, assets.Named("Tool Blade", Color::Hex(0xD8DDE2)));
    } else {
        const MaterialPtr dark = assets.Named("Tool Gun", Color::Hex(0x2B2D30));
        Block(t, "Grip", false, {0, -0.05f, -0.03f}, {0.03f, 0.06f, 0.05f}, dark);
        Block(t, "Body", false, {0, -0.17f, 0.02f}, {0.045f, 0.26f, 0.07f}, dark);
        Block(t, "Barrel", true, {0, -0.35f, 0.035f}, {0.024f, 0.12f, 0.024f}, assets.Named("Tool Steel", Color::Hex(0x9EA4AA)));
        Block(t, "Magazine", false, {0, -0.12f, -0.04f}, {0.03f, 0.05f, 0.06f}, dark);
    }
    return go;
}

Ragdoll* HumanoidBuilder::BuildRagdoll(Humanoid& h) {
    std::vector<Rigidbody*> bodies;
    for (const BodyDef& d : kBodies) {
        GameObject* go = h.bone(d.bone)->gameObject();
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(d.mass);
        // While the bodies are kinematic and the colliders disabled, the animator can move the
        // bones without physics pulling them back.
        body->SetKinematic(true);
        body->SetAngularDrag(0.05f);
        Collider* collider = nullptr;
        switch (d.shape) {
            case Shape::Box: {
                auto* c = go->AddComponent<BoxCollider>();
                c->SetSize(d.size);
                collider = c;
                break;
            }
            case Shape::Sphere: {
                auto* c = go->AddComponent<SphereCollider>();
                c->SetRadius(d.size.x);
                collider = c;
                break;
            }
            case Shape::Capsule: {
                auto* c = go->AddComponent<CapsuleCollider>();
                c->SetRadius(d.size.x);
                c->SetHeight(d.size.y);
                collider = c;
                break;
            }
        }
        // Each of the three shapes has set the pointer above; a new Shape needs its own case
        // there, or this would dereference null.
        collider->SetCenter(d.center);
        collider->SetEnabled(false);
        if (d.parent >= 0) {
            auto* joint = go->AddComponent<CharacterJoint>();
            // bodies runs parallel to kBodies, so the table's index finds the parent's body.
            joint->SetConnectedBody(bodies[static_cast<std::size_t>(d.parent)]);
            joint->SetAxis(d.axis);
            joint->SetSwingAxis(d.swingAxis);
            joint->SetTwistLimits(d.lowTwist, d.highTwist);
            joint->SetSwingLimits(d.swing1, d.swing2);
        }
        bodies.push_back(body);
    }
    auto* ragdoll = h.rig()->gameObject()->AddComponent<Ragdoll>();
    ragdoll->SetAnimator(h.animator());
    ragdoll->Gather();
    h.ragdoll_ = ragdoll;
    return ragdoll;
}

}  // namespace engine
