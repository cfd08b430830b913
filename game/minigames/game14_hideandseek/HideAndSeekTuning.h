#pragma once

namespace Game14 {

// The scene's values. The seeker walks slower than any hider, so a player who keeps a crate between
// itself and the seeker stays out of sight; its cone reaches far enough across the open yard that one
// standing in the open is soon seen.
struct HideAndSeekTuning {
    // Half the yard's width and depth inside its walls.
    static constexpr float kHalfWidth = 10.f;
    static constexpr float kHalfDepth = 13.f;
    static constexpr float kWallHeight = 1.6f;

    static constexpr float kPlayTime = 40.f;
    static constexpr int kHiders = 8;

    static constexpr float kPlayerSpeed = 4.2f;
    static constexpr float kPlayerTurn = 12.f;
    static constexpr float kShieldTime = 3.f;
    static constexpr float kHiderSpeed = 3.2f;
    static constexpr float kSeekerSpeed = 2.2f;
    static constexpr float kWalkPointRange = 7.f;
    static constexpr float kAgentRadius = 0.35f;

    // The seeker's view.
    static constexpr float kViewAngle = 70.f;
    static constexpr float kViewRadius = 6.5f;
    static constexpr float kMeshResolution = 0.3f;
    static constexpr float kEdgeDstThreshold = 0.5f;
    static constexpr int kEdgeResolveIterations = 3;
    // The fan lies this far above the floor.
    static constexpr float kViewHeight = 0.06f;

    static constexpr float kCameraFollowSpeed = 4.f;
};

}  // namespace Game14
