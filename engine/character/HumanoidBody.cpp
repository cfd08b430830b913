#include "engine/character/HumanoidBody.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/character/HumanoidRig.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Primitives.h"

namespace engine {

namespace {

using B = HumanBone;

// Appends primitives placed on bones into one rigidly skinned mesh.
class BodyMesh {
public:
    // Coarse bodies, for the shadow pass, have boxes for limbs, fewer sides on round parts and shared
    // corners.
    explicit BodyMesh(bool coarse = false) : coarse_(coarse) {}

    void Add(const Mesh& src, HumanBone bone, const Vector3& offset, const Quaternion& rotation = Quat::Identity(),
             const Vector3& scale = {1, 1, 1}) {
        // Scale applies first, then rotation, then the move, so the offset is not turned or
        // scaled. Vertices are stored in the rest pose of the whole body, not relative to the
        // bone.
        const Matrix4 m = glm::translate(Matrix4(1.f), HumanoidRig::RestPosition(bone) + offset) *
                          glm::mat4_cast(rotation) * glm::scale(Matrix4(1.f), scale);
        // The inverse transpose keeps normals upright on their surface under uneven scale: with
        // {1, 0.55, 1} a normal's y is divided by 0.55 before it is normalized. A zero scale on
        // one axis would have no inverse.
        const Matrix3 normalMatrix = glm::transpose(glm::inverse(Matrix3(m)));
        // Taken before the loop appends. The source counts its vertices from 0, so with 24 already
        // stored its index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(v_.size());
        const auto& sv = src.vertices();
        for (std::size_t i = 0; i < sv.size(); ++i) {
            v_.push_back(Vector3(m * Vector4(sv[i], 1.f)));
            // Missing normals and UVs are filled in, which keeps the vertex arrays equally long.
            n_.push_back(i < src.normals().size() ? glm::normalize(normalMatrix * src.normals()[i]) : Vector3(0, 1, 0));
            uv_.push_back(i < src.uv().size() ? src.uv()[i] : Vector2(0));
            bones_.push_back(static_cast<std::uint16_t>(bone));
        }
        // Only submesh 0 is copied, so a source must have all its triangles there.
        for (std::uint32_t i : src.triangles(0)) tri_.push_back(base + i);
    }

    void Box(HumanBone bone, const Vector3& offset, const Vector3& size, const Quaternion& rotation = Quat::Identity()) {
        Add(*Primitives::Cube(size), bone, offset, rotation);
    }
    // A capsule along the bone's Y axis; a coarse body has a box of about the same shadow instead.
    void Limb(HumanBone bone, const Vector3& offset, float radius, float height) {
        if (coarse_) {
            // For an upper arm of radius 0.055 and height 0.33 the box is 0.099 wide and 0.33 -
            // 0.022 = 0.308 high, a little smaller to allow for the missing round edges.
            Box(bone, offset, {1.8f * radius, height - 0.4f * radius, 1.8f * radius});
            return;
        }
        // Two rings round each end: the ends sit inside the next limb or the trunk.
        Add(*Primitives::Capsule(radius, height, 12, 2), bone, offset);
    }
    void Ball(HumanBone bone, const Vector3& offset, float radius, const Vector3& scale = {1, 1, 1}) {
        // Both divisions are halved for a coarse body, which leaves about a quarter of the
        // triangles.
        Add(*Primitives::Sphere(radius, coarse_ ? 8 : 16, coarse_ ? 5 : 10), bone, offset, Quat::Identity(),
            scale);
    }
    // A ball a few pixels across on screen: fewer sides are never seen.
    void Dot(HumanBone bone, const Vector3& offset, float radius) {
        Add(*Primitives::Sphere(radius, 8, 6), bone, offset);
    }
    void Cylinder(HumanBone bone, const Vector3& offset, float radius, float height) {
        Add(*Primitives::Cylinder(radius, height, coarse_ ? 8 : 16), bone, offset);
    }
    void Cone(HumanBone bone, const Vector3& offset, float radius, float height,
              const Quaternion& rotation = Quat::Identity()) {
        Add(*Primitives::Cone(radius, height, coarse_ ? 6 : 12), bone, offset, rotation);
    }
    // A flat rectangle facing +Z (the body's front), texture upright.
    void FrontQuad(HumanBone bone, const Vector3& centre, float width, float height) {
        const Vector3 c = HumanoidRig::RestPosition(bone) + centre;
        // Someone who looks at the body's front has -X on the right, hence the minus sign: U then
        // runs from left to right for the viewer and a number is not mirrored.
        const Vector3 r(-width * 0.5f, 0, 0), u(0, height * 0.5f, 0), n(0, 0, 1);
        const auto base = static_cast<std::uint32_t>(v_.size());
        // For the viewer: bottom left, top left, top right, bottom right. The UVs below follow the
        // same order, and the two triangles 0-1-2 and 0-2-3 both run clockwise.
        const Vector3 corners[] = {c - r - u, c - r + u, c + r + u, c + r - u};
        const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            v_.push_back(corners[i]);
            n_.push_back(n);
            uv_.push_back(uvs[i]);
            bones_.push_back(static_cast<std::uint16_t>(bone));
        }
        tri_.insert(tri_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    bool empty() const { return v_.empty(); }

    std::shared_ptr<Mesh> Finish(std::string name) {
        // Welding must come before the arrays are moved into the mesh. After that move this object
        // has nothing left, so Finish can be called once.
        if (coarse_) Weld();
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(v_));
        mesh->SetNormals(std::move(n_));
        mesh->SetUV(std::move(uv_));
        mesh->SetBoneIndices(std::move(bones_));
        std::vector<Matrix4> bind;
        // Bind poses for all bones go in, in enum order, even when a part uses one bone, because
        // the stored bone index is the HumanBone value itself.
        for (int b = 0; b < kHumanBoneCount; ++b) bind.push_back(HumanoidRig::BindPose(static_cast<HumanBone>(b)));
        mesh->SetBindposes(std::move(bind));
        mesh->SetTriangles(std::move(tri_));
        return mesh;
    }

private:
    // Corners of one bone at one place become one vertex: the shadow pass reads positions alone.
    void Weld() {
        // The bone is part of the key: corners that touch in the rest pose but belong to different
        // bones must stay apart, since they separate when a joint bends. Positions merge only when
        // exactly equal.
        std::map<std::tuple<float, float, float, std::uint16_t>, std::uint32_t> seen;
        std::vector<std::uint32_t> remap(v_.size());
        std::vector<Vector3> v, n;
        std::vector<Vector2> uv;
        std::vector<std::uint16_t> bones;
        for (std::size_t i = 0; i < v_.size(); ++i) {
            // v.size() is the index the next push_back will fill. It is stored only for a new
            // corner; a known one returns its earlier index. A cube with four corners for each
            // face thus goes from 24 vertices to 8.
            const auto [it, fresh] =
                seen.try_emplace({v_[i].x, v_[i].y, v_[i].z, bones_[i]}, static_cast<std::uint32_t>(v.size()));
            if (fresh) {
                v.push_back(v_[i]);
                n.push_back(n_[i]);
                uv.push_back(uv_[i]);
                bones.push_back(bones_[i]);
            }
            remap[i] = it->second;
        }
        // Triangles that shrank to a line (at a ball's poles) are dropped.
        std::vector<std::uint32_t> tri;
        for (std::size_t i = 0; i + 2 < tri_.size(); i += 3) {
            const std::uint32_t a = remap[tri_[i]], b = remap[tri_[i + 1]], c = remap[tri_[i + 2]];
            if (a != b && b != c && a != c) tri.insert(tri.end(), {a, b, c});
        }
        // Replaced only now, since the loops above read the old arrays. Indices and vertices must
        // change together, as the new indices count in the new list.
        tri_ = std::move(tri);
        v_ = std::move(v), n_ = std::move(n), uv_ = std::move(uv), bones_ = std::move(bones);
    }

    bool coarse_;
    // These and the two arrays below run in parallel, one entry per vertex; whatever adds a vertex
    // must add to all four.
    std::vector<Vector3> v_, n_;
    std::vector<Vector2> uv_;
    std::vector<std::uint16_t> bones_;
    // Three indices for each triangle.
    std::vector<std::uint32_t> tri_;
};

// The pieces of clothing and where each goes for a pattern.
enum class Piece { Pelvis, Belly, Chest, UpperArms, LowerArms, UpperLegs, LowerLegs };

// Gives each piece exactly one slot for a pattern, so building the slots separately neither
// repeats a piece nor loses one. Split is not handled here, because there the side decides; Side
// and Clothes see to it.
BodyPart PieceSlot(SkinPattern pattern, Piece piece) {
    switch (pattern) {
        case SkinPattern::Sleeves:
            return piece == Piece::UpperArms || piece == Piece::LowerArms ? BodyPart::Secondary : BodyPart::Primary;
        case SkinPattern::Vest:
            return piece == Piece::Chest || piece == Piece::Belly ? BodyPart::Secondary : BodyPart::Primary;
        case SkinPattern::Overalls:
            return piece == Piece::Pelvis || piece == Piece::UpperLegs || piece == Piece::LowerLegs ? BodyPart::Secondary
                                                                                                   : BodyPart::Primary;
        case SkinPattern::Shorts:
            // Bare lower legs go into the skin mesh, which is why Build and BuildShadow also call
            // Clothes with BodyPart::Skin.
            if (piece == Piece::LowerLegs) return BodyPart::Skin;
            return piece == Piece::Pelvis || piece == Piece::UpperLegs ? BodyPart::Secondary : BodyPart::Primary;
        default: return BodyPart::Primary;
    }
}

// Adds a limb only when its slot is the part being built. For Split the left limb is Primary and
// the right one Secondary whatever the piece, in step with the trunk halves.
void Side(BodyMesh& m, BodyPart part, SkinPattern pattern, Piece piece, bool left, auto&& add) {
    BodyPart slot = PieceSlot(pattern, piece);
    if (pattern == SkinPattern::Split) slot = left ? BodyPart::Primary : BodyPart::Secondary;
    if (slot == part) add(m, left);
}

// Adds only what belongs to `part`, so a full set of clothes takes one call each for Primary,
// Secondary and Skin.
void Clothes(BodyMesh& m, const HumanoidSkin& skin, BodyPart part) {
    const SkinPattern p = skin.pattern;
    const bool split = p == SkinPattern::Split;
    // Trunk: three boxes, halved left and right for the split pattern.
    struct Trunk {
        Piece piece;
        HumanBone bone;
        Vector3 offset, size;
    };
    const Trunk trunk[] = {{Piece::Pelvis, B::Hips, {0, -0.02f, 0}, {0.32f, 0.18f, 0.2f}},
                           {Piece::Belly, B::Spine, {0, 0.08f, 0}, {0.3f, 0.17f, 0.19f}},
                           {Piece::Chest, B::Chest, {0, 0.13f, 0}, {0.36f, 0.26f, 0.22f}}};
    for (const Trunk& t : trunk) {
        if (split) {
            // The halves meet at x = 0: the pelvis, 0.32 wide, becomes two boxes 0.16 wide,
            // centred at -0.08 and 0.08.
            const Vector3 half(t.size.x * 0.5f, t.size.y, t.size.z);
            if (part == BodyPart::Primary) m.Box(t.bone, t.offset + Vector3(-half.x * 0.5f, 0, 0), half);
            if (part == BodyPart::Secondary) m.Box(t.bone, t.offset + Vector3(half.x * 0.5f, 0, 0), half);
        } else if (PieceSlot(p, t.piece) == part) {
            m.Box(t.bone, t.offset, t.size);
        }
    }
    for (bool left : {true, false}) {
        const B upperArm = left ? B::LeftUpperArm : B::RightUpperArm;
        const B lowerArm = left ? B::LeftLowerArm : B::RightLowerArm;
        const B upperLeg = left ? B::LeftUpperLeg : B::RightUpperLeg;
        const B lowerLeg = left ? B::LeftLowerLeg : B::RightLowerLeg;
        // Limb offsets are centres below the joint, so a limb turns about its upper end. The
        // coarse upper arm, 0.308 high and centred at -0.14, runs from 0.014 above the bone's
        // origin to 0.294 below it.
        Side(m, part, p, Piece::UpperArms, left, [&](BodyMesh& b, bool) { b.Limb(upperArm, {0, -0.14f, 0}, 0.055f, 0.33f); });
        Side(m, part, p, Piece::LowerArms, left, [&](BodyMesh& b, bool) { b.Limb(lowerArm, {0, -0.125f, 0}, 0.05f, 0.3f); });
        Side(m, part, p, Piece::UpperLegs, left, [&](BodyMesh& b, bool) { b.Limb(upperLeg, {0, -0.21f, 0}, 0.075f, 0.48f); });
        Side(m, part, p, Piece::LowerLegs, left, [&](BodyMesh& b, bool) { b.Limb(lowerLeg, {0, -0.2f, 0}, 0.065f, 0.45f); });
    }
    if (part != BodyPart::Secondary) return;
    // Trim laid over the clothes.
    switch (p) {
        case SkinPattern::Stripes:
            // Each stripe is 0.01 wider and deeper than the box under it (0.37 against 0.36, 0.23
            // against 0.22), so it stands out by 0.005 on every side. Equal sizes would put both
            // surfaces in one plane and make them flicker.
            m.Box(B::Chest, {0, 0.07f, 0}, {0.37f, 0.045f, 0.23f});
            m.Box(B::Chest, {0, 0.17f, 0}, {0.37f, 0.045f, 0.23f});
            m.Box(B::Spine, {0, 0.07f, 0}, {0.31f, 0.045f, 0.2f});
            break;
        case SkinPattern::Overalls:
            // The chest's front face is at z = 0.11. This panel runs from 0.106 to 0.118, sunk in
            // at the back and raised at the front.
            m.Box(B::Chest, {0, 0.07f, 0.112f}, {0.22f, 0.2f, 0.012f});
            // The straps are 0.232 deep against the chest's 0.22, so they show on the front and
            // the back.
            m.Box(B::Chest, {-0.08f, 0.16f, 0}, {0.04f, 0.2f, 0.232f});
            m.Box(B::Chest, {0.08f, 0.16f, 0}, {0.04f, 0.2f, 0.232f});
            break;
        case SkinPattern::Belt:
        case SkinPattern::Robot:
            m.Box(B::Hips, {0, 0.05f, 0}, {0.33f, 0.05f, 0.21f});
            break;
        case SkinPattern::Hood:
            // Larger than the ball head (0.152 against 0.14) but set back by 0.035: it covers the
            // sides and the back, while at the front it reaches 0.117 and leaves the face at 0.14
            // uncovered.
            m.Ball(B::Head, {0, 0.125f, -0.035f}, 0.152f);
            m.Box(B::Chest, {0, 0.25f, -0.03f}, {0.3f, 0.05f, 0.16f});
            break;
        case SkinPattern::Tracksuit:
            for (bool left : {true, false}) {
                // Left limbs lie towards -X, so the sign puts each strip on the outer side. On the
                // upper arm its outer face is at 0.054 + 0.006 = 0.06, just beyond the limb's
                // radius of 0.055.
                const float s = left ? -1.f : 1.f;
                m.Box(left ? B::LeftUpperArm : B::RightUpperArm, {s * 0.054f, -0.14f, 0}, {0.012f, 0.3f, 0.035f});
                m.Box(left ? B::LeftLowerArm : B::RightLowerArm, {s * 0.049f, -0.125f, 0}, {0.012f, 0.26f, 0.032f});
                m.Box(left ? B::LeftUpperLeg : B::RightUpperLeg, {s * 0.074f, -0.21f, 0}, {0.012f, 0.44f, 0.04f});
                m.Box(left ? B::LeftLowerLeg : B::RightLowerLeg, {s * 0.064f, -0.2f, 0}, {0.012f, 0.4f, 0.036f});
            }
            m.Box(B::Chest, {0, 0.25f, 0}, {0.3f, 0.035f, 0.2f});
            break;
        case SkinPattern::Monitor:
            // This casing is the head itself, as Skin adds none for the pattern. Its front face at
            // z = 0.1 lies just behind the screen that Eyes puts at 0.101; move both together.
            m.Box(B::Head, {0, 0.12f, 0}, {0.36f, 0.28f, 0.2f});
            break;
        default: break;
    }
}

void Skin(BodyMesh& m, const HumanoidSkin& skin) {
    m.Limb(B::Neck, {0, 0.04f, 0}, 0.05f, 0.14f);
    // The ball is stretched to 0.14 * 1.08 = 0.1512 from centre to top; hats and eyes are placed
    // to suit that size.
    if (skin.pattern == SkinPattern::Robot)
        m.Box(B::Head, {0, 0.12f, 0}, {0.25f, 0.25f, 0.25f});
    else if (skin.pattern != SkinPattern::Monitor)
        m.Ball(B::Head, {0, 0.12f, 0}, 0.14f, {1, 1.08f, 1});
    // Centred at -0.055 and 0.11 high, a hand starts exactly at its bone's origin and hangs down
    // from it.
    m.Box(B::LeftHand, {0, -0.055f, 0}, {0.045f, 0.11f, 0.075f});
    m.Box(B::RightHand, {0, -0.055f, 0}, {0.045f, 0.11f, 0.075f});
}

void Shoes(BodyMesh& m) {
    // Moved forward by 0.05, so a shoe reaches 0.07 behind the bone and 0.17 in front of it.
    m.Box(B::LeftFoot, {0, -0.03f, 0.05f}, {0.1f, 0.08f, 0.24f});
    m.Box(B::RightFoot, {0, -0.03f, 0.05f}, {0.1f, 0.08f, 0.24f});
}

void Eyes(BodyMesh& m, const HumanoidSkin& skin) {
    if (skin.pattern == SkinPattern::Monitor) {
        // The screen is part of the eyes' mesh and so takes the eyes' material, with its glow if
        // the skin has one.
        m.FrontQuad(B::Head, {0, 0.12f, 0.101f}, 0.3f, 0.21f);
        return;
    }
    // Puts the centre of each dot close to the head's surface, so about half of it shows. The
    // robot's box ends at 0.125; the ball's surface at this spot is at about 0.129.
    const float front = skin.pattern == SkinPattern::Robot ? 0.125f : 0.128f;
    m.Dot(B::Head, {-0.05f, 0.14f, front}, 0.022f);
    m.Dot(B::Head, {0.05f, 0.14f, front}, 0.022f);
    // No mouth is made behind a mask, so MeshKey has to tell masked eyes from unmasked ones.
    if (skin.masked) return;
    m.Box(B::Head, {0, 0.07f, 0.132f}, {0.05f, 0.01f, 0.01f});  // mouth
}

void Hat(BodyMesh& m, HatKind hat) {
    switch (hat) {
        // Adding nothing leaves the mesh empty, which the callers turn into null.
        case HatKind::None: break;
        case HatKind::Cap:
            // Flattened to 0.152 * 0.55 = 0.0836, the dome's top is at 0.2736, barely above the
            // ball head's top at 0.12 + 0.1512 = 0.2712. A flatter or lower cap would let the head
            // through.
            m.Ball(B::Head, {0, 0.19f, 0}, 0.152f, {1, 0.55f, 1});
            m.Box(B::Head, {0, 0.2f, 0.16f}, {0.2f, 0.014f, 0.12f});
            break;
        case HatKind::Beanie:
            m.Ball(B::Head, {0, 0.19f, -0.005f}, 0.153f, {1, 0.75f, 1});
            m.Ball(B::Head, {0, 0.31f, 0}, 0.035f);
            break;
        case HatKind::TopHat:
            m.Cylinder(B::Head, {0, 0.345f, 0}, 0.1f, 0.2f);
            m.Cylinder(B::Head, {0, 0.25f, 0}, 0.17f, 0.015f);
            break;
        case HatKind::Headband: m.Cylinder(B::Head, {0, 0.18f, 0}, 0.148f, 0.04f); break;
        case HatKind::Crown:
            m.Cylinder(B::Head, {0, 0.275f, 0}, 0.11f, 0.07f);
            for (int i = 0; i < 5; ++i) {
                // Five points 72 degrees apart on a circle of radius 0.1. The first has sine 0 and
                // cosine 1, which puts it at the front.
                const float a = 6.2831853f * static_cast<float>(i) / 5.f;
                m.Cone(B::Head, {0.1f * std::sin(a), 0.31f, 0.1f * std::cos(a)}, 0.025f, 0.06f);
            }
            break;
        case HatKind::Horns:
            // Opposite angles make the two horns mirror images.
            m.Cone(B::Head, {-0.08f, 0.22f, 0.02f}, 0.03f, 0.11f, Quat::Euler(0, 0, 25));
            m.Cone(B::Head, {0.08f, 0.22f, 0.02f}, 0.03f, 0.11f, Quat::Euler(0, 0, -25));
            break;
        case HatKind::Antenna:
            m.Cylinder(B::Head, {0, 0.3f, 0}, 0.008f, 0.12f);
            m.Ball(B::Head, {0, 0.37f, 0}, 0.025f);
            break;
        case HatKind::PartyCone: m.Cone(B::Head, {0, 0.24f, 0}, 0.08f, 0.22f); break;
    }
}

}  // namespace

// Holds only settings that shape the part. Colours are left out because they belong to materials,
// and number, mask and shoes have one fixed shape. Two skins with the same hat kind share its mesh
// whatever their patterns.
std::string HumanoidBody::MeshKey(const HumanoidSkin& skin, BodyPart part) {
    const int pattern = static_cast<int>(skin.pattern);
    switch (part) {
        case BodyPart::Hat: return "hat" + std::to_string(static_cast<int>(skin.hat));
        case BodyPart::Number: return "number";
        case BodyPart::Mask: return "mask";
        case BodyPart::Shoes: return "shoes";
        case BodyPart::Eyes: return "eyes" + std::to_string(pattern) + (skin.masked ? "m" : "");
        default: return std::string(BodyPartName(part)) + std::to_string(pattern);
    }
}

std::shared_ptr<Mesh> HumanoidBody::Build(const HumanoidSkin& skin, BodyPart part) {
    if (!skin.Has(part)) return nullptr;
    BodyMesh m;
    switch (part) {
        case BodyPart::Primary:
        case BodyPart::Secondary:
            Clothes(m, skin, part);
            break;
        case BodyPart::Skin:
            Skin(m, skin);
            Clothes(m, skin, BodyPart::Skin);
            break;
        case BodyPart::Shoes:
            Shoes(m);
            break;
        case BodyPart::Eyes: Eyes(m, skin); break;
        case BodyPart::Number: m.FrontQuad(B::Chest, {0, 0.14f, 0.112f}, 0.15f, 0.11f); break;
        case BodyPart::Mask:
            // The box gives the mask its thickness, with its front at 0.142 + 0.006 = 0.148. The
            // quad lies 0.0015 before it and shows the whole texture upright.
            m.Box(B::Head, {0, 0.11f, 0.142f}, {0.2f, 0.22f, 0.012f});
            m.FrontQuad(B::Head, {0, 0.11f, 0.1495f}, 0.2f, 0.22f);
            break;
        case BodyPart::Hat: Hat(m, skin.hat); break;
    }
    // Tested before Finish, which moves the arrays out. A caller gets null rather than a mesh
    // without vertices.
    if (m.empty()) return nullptr;
    // The name has the part but not the pattern. HumanoidAssets::Unique compares only meshes of
    // the same name, so adding the pattern here would stop equal parts from being shared.
    return m.Finish(std::string("Humanoid ") + BodyPartName(part));
}

// The pattern is enough, since BuildShadow reads no other setting. Hats have their own shadow mesh
// and key.
std::string HumanoidBody::ShadowKey(const HumanoidSkin& skin) {
    return "shadow" + std::to_string(static_cast<int>(skin.pattern));
}

std::shared_ptr<Mesh> HumanoidBody::BuildHatShadow(const HumanoidSkin& skin) {
    BodyMesh m(true);
    Hat(m, skin.hat);
    if (m.empty()) return nullptr;
    return m.Finish("Humanoid Hat Shadow");
}

std::string HumanoidBody::HatShadowKey(const HumanoidSkin& skin) {
    return "hatshadow" + std::to_string(static_cast<int>(skin.hat));
}

std::shared_ptr<Mesh> HumanoidBody::BuildShadow(const HumanoidSkin& skin) {
    BodyMesh m(true);
    // Each call adds just its own slot's pieces, so all three Clothes calls are needed for a whole
    // body. Materials do not matter here, and everything goes into one mesh.
    Clothes(m, skin, BodyPart::Primary);
    Clothes(m, skin, BodyPart::Secondary);
    Skin(m, skin);
    Clothes(m, skin, BodyPart::Skin);
    Shoes(m);
    // Needs no test for an empty mesh: the neck, hands and shoes are added for every pattern.
    return m.Finish("Humanoid Shadow");
}

}  // namespace engine
