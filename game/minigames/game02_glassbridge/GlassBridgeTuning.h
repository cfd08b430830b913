#pragma once

#include "engine/math/MathTypes.h"

namespace Game2 {

// The glass bridge's numbers: its layout, its levels' clocks and the jumps.
struct GlassBridgeTuning {
    // Rows run along +Z from the start platform; the glasses of a row sit side by side on x.
    static constexpr float kFirstRowZ = 3.2f;
    static constexpr float kRowSpacing = 3.2f;
    static constexpr float kGlassWidth = 2.2f;
    static constexpr float kGlassDepth = 2.2f;
    static constexpr float kGlassThickness = 0.12f;
    // Centre to centre of two neighbouring glasses of a row.
    static constexpr float kLaneSpacing = 2.9f;
    // Past the last row, where the end area begins.
    static constexpr float kEndAreaGap = 3.4f;

    // Seconds each level gives: under two seconds a row, so a steady pace crosses and waiting does not.
    static constexpr int kTimeShort = 12;
    static constexpr int kTimeMedium = 15;
    static constexpr int kTimeLong = 18;

    // The player's jump: the hop, its length and the crouch before it.
    static constexpr float kPlayerJumpPower = 1.4f;
    static constexpr float kPlayerJumpTime = 0.55f;
    static constexpr float kPlayerJumpDelay = 0.2f;
    // The bots' jumps.
    static constexpr float kBotJumpPower = 1.4f;
    static constexpr float kBotJumpTime = 0.6f;
    static constexpr int kBots = 7;

    // The camera: behind and above the player, tilted down at the rows ahead.
    static constexpr engine::Vector3 kCameraOffset{0.f, 9.5f, -8.5f};
    static constexpr engine::Vector3 kCameraTilt{38.f, 0.f, 0.f};
    static constexpr float kCameraFollowSpeed = 4.f;
    static constexpr float kCameraRotateSpeed = 4.f;
    // The win view: in front of the end area, looking back at the player; z counts from the camera's z.
    static constexpr engine::Vector3 kWinViewOffset{0.f, 3.f, 17.f};
    static constexpr engine::Vector3 kWinViewRotation{10.f, 180.f, 0.f};
};

}  // namespace Game2
