#pragma once

namespace Game5 {

// The scene's values. A tap adds one frame time of _speedUpPower, so at 60 frames a second a tap adds
// 0.09 while a second without taps takes 0.3: about five taps a second climb into the band and stay
// there (the band reaches the top of the bar), fewer than four sink out of it.
struct TugOfWarTuning {
    static constexpr float kSpeedUpPower = 5.4f;
    static constexpr float kSpeedDownPower = 0.3f;
    static constexpr float kSpeedMoveDrag = 0.35f;
    static constexpr float kBandMin = 0.55f;
    static constexpr float kBandMax = 1.f;
    static constexpr float kTotalTime = 45.f;
    static constexpr float kCameraFollowSpeed = 2.5f;

    static constexpr int kPlayerMembers = 4;
    static constexpr int kEnemyMembers = 5;
    // Along the rope: the first member's distance from the rope's middle, then the spacing.
    static constexpr float kFirstMember = 3.2f;
    static constexpr float kMemberSpacing = 1.25f;
    // Half the width of the gap between the platforms.
    static constexpr float kHalfGap = 1.25f;
    static constexpr float kRopeHeight = 1.35f;
};

}  // namespace Game5
