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
    // Grey members in groups down the middle of the road, clear of pads and of the final trigger: a
    // crowd kept to the edges passes them by. Between the groups stand the hazards, each leaving a lane
    // to one side that a steered crowd takes and a crowd left in the middle does not.
    static constexpr std::array<Spot, 24> kGreyMembers{{
        {-0.9f, 6.f},  {0.9f, 6.f},   {0.f, 7.5f},   {-0.9f, 12.f}, {-0.3f, 12.5f}, {0.3f, 12.5f},
        {0.9f, 12.f},  {-0.8f, 25.f}, {0.8f, 25.f},  {0.f, 26.2f},  {-0.9f, 38.f},  {0.f, 38.5f},
        {0.9f, 38.f},  {0.f, 39.5f},  {-0.8f, 71.f}, {0.f, 72.f},   {0.8f, 71.f},   {-0.9f, 85.f},
        {-0.3f, 86.f}, {0.3f, 86.f},  {0.9f, 85.f},  {-0.8f, 99.f}, {0.f, 100.f},   {0.8f, 99.f},
    }};

    // Saws running across the road.
    static constexpr std::array<float, 2> kSaws{19.f, 90.f};
    static constexpr float kSawReach = 2.6f;
    static constexpr float kSawSpeed = 2.4f;
    // Spinning bars turning about a pivot off the middle, each sweeping the middle and one side.
    static constexpr std::array<Spot, 2> kSpinners{{{-1.8f, 32.f}, {1.8f, 78.f}}};
    static constexpr float kSpinnerLength = 3.6f;
    static constexpr float kSpinnerSpeed = 80.f;
    // The jump pad across the road, then spikes the jump carries the crowd over (a jump of 15 up
    // against a gravity of 10 stays up 3 s, 18 units of road at a full run, 9 when steering hard).
    static constexpr float kPadZ = 51.f;
    static constexpr float kPadDepth = 1.6f;
    static constexpr float kSpikesFrom = 55.f;
    static constexpr float kSpikesTo = 59.f;
    // Knife enemies in the middle, facing the crowd.
    static constexpr std::array<Spot, 2> kKnifeEnemies{{{0.f, 45.f}, {0.f, 95.f}}};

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
    // A careful run reaches the castle with about 13 members, a run left in the middle with about 9.
    static constexpr int kTotalEnemy = 10;
    static constexpr float kRadiusTeam = 2.f;
};

}  // namespace Game13
