#pragma once

#include <array>
#include <cstddef>

#include "engine/character/HumanBone.h"
#include "engine/math/MathTypes.h"

namespace engine {

// One frame of the humanoid: a local rotation per bone (Euler degrees, zero is the rest pose)
// and the hips' offset from their rest position in rig space.
struct HumanoidPose {
    std::array<Vector3, kHumanBoneCount> euler{};
    Vector3 hips{0, 0, 0};

    Vector3& operator[](HumanBone b) { return euler[static_cast<std::size_t>(b)]; }
    const Vector3& operator[](HumanBone b) const { return euler[static_cast<std::size_t>(b)]; }

    // Component-wise blend; poses are sampled densely, so Euler blending stays smooth.
    static HumanoidPose Lerp(const HumanoidPose& a, const HumanoidPose& b, float t) {
        HumanoidPose out;
        for (std::size_t i = 0; i < out.euler.size(); ++i) out.euler[i] = a.euler[i] + (b.euler[i] - a.euler[i]) * t;
        out.hips = a.hips + (b.hips - a.hips) * t;
        return out;
    }
};

}  // namespace engine
