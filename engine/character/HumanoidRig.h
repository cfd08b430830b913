#pragma once

#include <optional>

#include "engine/character/HumanBone.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Proportions of the procedural humanoid: about 1.8 m tall, feet on y = 0, facing +Z, its right
// hand on +X. At rest every bone has no rotation, arms hang down, and each bone's local position
// is its offset from its parent (the hips' from the rig).
class HumanoidRig {
public:
    static std::optional<HumanBone> Parent(HumanBone bone);
    static Vector3 RestOffset(HumanBone bone);
    // Rest position in rig space.
    static Vector3 RestPosition(HumanBone bone);
    // World-to-bone at rest, in rig space: the bind pose of the body meshes.
    static Matrix4 BindPose(HumanBone bone);

    static constexpr float kHeight = 1.82f;
    static constexpr float kHipsHeight = 0.95f;
};

}  // namespace engine
