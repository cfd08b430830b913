#pragma once

#include <array>

namespace Game13 {

// The scene's values. The crowd runs 6 units a second, so the road to the castle takes about 20 s of
// holding. Grey members stand in small groups where a crowd steered down the middle picks most of
// them up; every hazard leaves a lane a careful player can take, and every lane is narrower than a
// crowd that does not steer.
struct RunawayTuning {
    static constexpr float kSpeedForward = 6.f;
    static constexpr float kMaxAngleRotate = 60.f;
    static constexpr float kRoadLimit = 3.f;
    // The road's visible and walkable half width: a member at the bound still stands on it.
    static constexpr float kRoadHalfWidth = 3.6f;
    static constexpr float kRoadStart = -8.f;

    struct Spot {
        float x;
        float z;
    };
    // Grey members down the middle of the road, clear of pads and of the final trigger: a crowd kept
    // to the edges passes them by.
    static constexpr std::array<Spot, 24> kGreyMembers{{
        {-0.9f, 6.f},  {0.9f, 6.f},   {0.f, 7.5f},   {-0.9f, 12.f}, {-0.3f, 12.5f}, {0.3f, 12.5f},
        {0.9f, 12.f},  {-0.8f, 26.f}, {0.8f, 26.f},  {0.f, 27.2f},  {-0.9f, 39.f},  {0.f, 39.5f},
        {0.9f, 39.f},  {0.f, 40.5f},  {-0.9f, 66.f}, {0.f, 67.f},   {0.9f, 66.f},   {-0.9f, 75.f},
        {-0.3f, 76.f}, {0.3f, 76.f},  {0.9f, 75.f},  {-0.8f, 93.f}, {0.f, 94.f},    {0.8f, 93.f},
    }};

    // A saw running across the road at kSawZ, a spinning bar at kSpinnerZ.
    static constexpr float kSawZ = 20.f;
    static constexpr float kSawReach = 2.6f;
    static constexpr float kSawSpeed = 2.4f;
    static constexpr float kSpinnerZ = 33.f;
    static constexpr float kSpinnerLength = 3.2f;
    static constexpr float kSpinnerX = -1.8f;
    static constexpr float kSpinnerSpeed = 80.f;
    // The jump pad across the road, then spikes the jump carries the crowd over (a jump of 15 up
    // against a gravity of 10 stays up 3 s, 18 units of road).
    static constexpr float kPadZ = 50.f;
    static constexpr float kPadDepth = 1.6f;
    static constexpr float kSpikesFrom = 54.f;
    static constexpr float kSpikesTo = 58.f;
    // Knife enemies facing the crowd.
    static constexpr std::array<Spot, 3> kKnifeEnemies{{{0.f, 45.f}, {-1.6f, 84.f}, {1.6f, 100.f}}};
    // A second saw before the castle.
    static constexpr float kSaw2Z = 88.f;

    // The final road: the trigger across the road, the crowd's and the soldiers' gathering spots, the
    // gate and the line where members appear during the fight. A member walks to its spot for at most
    // 2 s at 8.5 a second, so the spot lies within 17 of the crowd's last rows (3.5 behind its centre);
    // the first member needs longer than the soldiers take to come out (0.5 s + 0.1 s each).
    static constexpr float kFinalTriggerZ = 108.f;
    static constexpr float kPointMembersZ = 118.f;
    static constexpr float kPointJanitorsZ = 125.f;
    static constexpr float kLineZ = 112.f;
    static constexpr float kGateZ = 134.f;
    static constexpr float kRoadEnd = 140.f;
    static constexpr int kTotalEnemy = 8;
    static constexpr float kRadiusTeam = 2.f;
};

}  // namespace Game13
