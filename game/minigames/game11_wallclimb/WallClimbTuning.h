#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "game/minigames/game11_wallclimb/GameLevel.h"

namespace Game11 {

// The scene's values. A quick flick reaches the longest flight (kLongestFlight); a slow drag gives a
// short hop. A flight of 4 m takes under half a second up and the fall 1.6 m a second, so a player who
// taps on the circle gains about 3.5 m a swipe: the 30 m of the first map take a steady player some
// 15 to 20 s of its 30, the 42 m of the third some 25 s of its 40.
struct WallClimbTuning {
    static constexpr float kSpeedSwipePos = 0.01f;
    static constexpr float kSpeedSwipeTime = 10.f;
    static constexpr float kSpeedFlyUp = 9.f;
    static constexpr float kSpeedFlyDown = 1.6f;
    static constexpr float kLongestFlight = 4.f;
    // Depth of the climber's feet against the wall and while flying off it.
    static constexpr engine::Vector2 kPosClimbFly{-0.35f, -0.9f};
    static constexpr float kStartHeight = 1.5f;
    // The aim marker: at the knife's reach above the climber's head.
    static constexpr float kMarkerHeight = 2.15f;

    // The wall's face lies at z = 0; stones stand out of it.
    static constexpr float kStoneDepth = 0.25f;
    static constexpr float kWallWidth = 14.f;
    // One height label every this many metres, counting down to the top.
    static constexpr float kLabelSpacing = 6.f;

    static constexpr float kCameraFollowSpeed = 4.f;
    // The camera stands this far from the climber: above it, so it climbs in the lower half.
    static constexpr engine::Vector3 kCameraOffset{0.f, 2.6f, -25.f};
    static constexpr float kFieldOfView = 30.f;
    static constexpr engine::Vector3 kValueShake{0.25f, 0.25f, 0.25f};
    static constexpr float kShakeTime = 0.25f;

    static constexpr int kWallLayer = 8;

    static std::vector<GameLevel> Levels() {
        return {{"11_Climb_Map1", 30.f}, {"11_Climb_Map2", 35.f}, {"11_Climb_Map3", 40.f}};
    }
};

}  // namespace Game11
