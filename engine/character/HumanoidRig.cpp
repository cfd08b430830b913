/*
 * Keeps the skeleton as one constant table and answers bone queries from it. Name, parent and rest
 * offset are direct lookups, while the rest position adds up offsets along the parent chain and
 * the bind pose negates that sum. Rows are indexed by the numeric value of HumanBone, so the
 * table's order and the enum's must change together.
 */
#include "engine/character/HumanoidRig.h"

#include <array>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

struct BoneDef {
    const char* name;
    // Row index of the parent, or -1 for the root; every parent stands above its children.
    int parent;
    Vector3 offset;
};

// Right is +X; lengths in metres.
constexpr std::array<BoneDef, kHumanBoneCount> kBones{{
    {"Hips", -1, {0, HumanoidRig::kHipsHeight, 0}},
    {"Spine", 0, {0, 0.10f, 0}},
    {"Chest", 1, {0, 0.17f, 0}},
    {"Neck", 2, {0, 0.26f, 0}},
    {"Head", 3, {0, 0.09f, 0}},
    {"LeftUpperArm", 2, {-0.215f, 0.22f, 0}},
    {"LeftLowerArm", 5, {0, -0.28f, 0}},
    {"LeftHand", 6, {0, -0.25f, 0}},
    {"RightUpperArm", 2, {0.215f, 0.22f, 0}},
    {"RightLowerArm", 8, {0, -0.28f, 0}},
    {"RightHand", 9, {0, -0.25f, 0}},
    {"LeftUpperLeg", 0, {-0.1f, -0.06f, 0}},
    {"LeftLowerLeg", 11, {0, -0.42f, 0}},
    {"LeftFoot", 12, {0, -0.40f, 0}},
    {"RightUpperLeg", 0, {0.1f, -0.06f, 0}},
    {"RightLowerLeg", 14, {0, -0.42f, 0}},
    {"RightFoot", 15, {0, -0.40f, 0}},
}};

const BoneDef& Def(HumanBone b) { return kBones[static_cast<std::size_t>(b)]; }

}  // namespace

const char* HumanBoneName(HumanBone bone) { return Def(bone).name; }

std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (name == kBones[static_cast<std::size_t>(i)].name) return static_cast<HumanBone>(i);
    return std::nullopt;
}

std::optional<HumanBone> HumanoidRig::Parent(HumanBone bone) {
    const int p = Def(bone).parent;
    if (p < 0) return std::nullopt;
    return static_cast<HumanBone>(p);
}

Vector3 HumanoidRig::RestOffset(HumanBone bone) { return Def(bone).offset; }

Vector3 HumanoidRig::RestPosition(HumanBone bone) {
    // Plain addition is enough because no bone is rotated at rest. For LeftFoot the heights are
    // -0.40 - 0.42 - 0.06 + 0.95 = 0.07.
    Vector3 p = Def(bone).offset;
    for (auto parent = Parent(bone); parent; parent = Parent(*parent)) p += Def(*parent).offset;
    return p;
}

Matrix4 HumanoidRig::BindPose(HumanBone bone) {
    // With no rest rotation, the inverse of the bone's transform is just the opposite translation.
    return glm::translate(Matrix4(1.f), -RestPosition(bone));
}

}  // namespace engine
