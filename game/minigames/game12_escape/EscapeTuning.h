#pragma once

#include "engine/math/MathTypes.h"

namespace Game12 {

// The compound's values. The squad walks about 5 m/s (a speed of 250 over the 0.02 s physics step),
// the compound is 13 m wide and 50 m long, so a straight run takes ten seconds and a careful one that
// fetches the staff, waits for the cones to pass and presses the buttons about thirty of the 45.
struct EscapeTuning {
    static constexpr float kTime = 45.f;
    static constexpr float kLeaderSpeed = 250.f;
    static constexpr float kStaffSpeed = 250.f;
    static constexpr float kBodyRadius = 0.3f;
    static constexpr float kBodyHeight = 1.8f;

    static constexpr float kHalfWidth = 6.5f;
    static constexpr float kFront = -2.5f;
    static constexpr float kBack = 50.f;
    static constexpr float kWallThickness = 0.5f;
    static constexpr float kWallHeight = 1.6f;
    // The inner wall with its gate in the middle.
    static constexpr float kGateZ = 25.f;
    static constexpr float kGateHalfWidth = 1.6f;

    static constexpr engine::Vector3 kStart{0, 0, 0};
    static constexpr engine::Vector3 kVan{0, 0, 46.5f};

    static constexpr float kGuardRange = 3.6f;
    static constexpr float kGuardAngle = 56.f;
    static constexpr int kConeResolution = 28;
    static constexpr float kGuardWalk = 1.6f;

    static constexpr int kWallLayer = 8;
    // Staff pass into the van's body, so they never keep the leader from touching it.
    static constexpr int kStaffLayer = 9;
    static constexpr int kVanLayer = 10;
};

}  // namespace Game12
