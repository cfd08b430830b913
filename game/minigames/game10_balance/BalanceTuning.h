#pragma once

namespace Game10 {

// The scene's values. The drift moves the balance 0.25 a second for 1.2 s in one direction at a time,
// so an untouched walker tips past a limit within a few draws; a tap moves it back one frame of
// kTapPerSecond (about 0.09 at 60 frames a second), so three or four taps a second on the bright
// button keep it near the middle for the whole 36-metre bridge.
struct BalanceTuning {
    static constexpr float kSpeedMove = 2.4f;
    static constexpr float kTapPerSecond = 5.4f;
    static constexpr float kDrift = 0.25f;
    static constexpr float kDriftChange = 1.2f;
    static constexpr float kBridgeStart = 6.f;
    static constexpr float kBridgeEnd = 42.f;
    static constexpr float kRiverY = -2.f;
    static constexpr float kCameraFollowSpeed = 5.f;
};

}  // namespace Game10
