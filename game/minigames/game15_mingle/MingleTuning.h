#pragma once

#include <vector>

namespace Game15 {

// The scene's values. The hall's rim lies 32 m from its middle and the player starts 10 m short of
// the doorways it faces, so it reaches a room in a few of the 12 s it may move; bots that start on
// the far side of the hall, up to 65 m from the rooms they are sent to, run 6 m/s for 13 s and still
// reach their spots before the doors close.
struct MingleTuning {
    static constexpr int kRooms = 32;
    static constexpr float kRoomStep = 11.25f;  // degrees between neighbouring rooms
    static constexpr float kHallRadius = 32.f;  // inner face of the ring
    static constexpr float kRoomDepth = 6.f;
    static constexpr float kWallHeight = 2.6f;
    static constexpr float kWallThickness = 0.3f;
    static constexpr float kDoorWidth = 2.4f;
    static constexpr float kDoorHeight = 2.3f;
    static constexpr float kDoorTime = 0.45f;
    static constexpr float kSpotHeight = 0.61f;

    static constexpr int kBots = 40;
    static constexpr float kBotSpeed = 6.f;
    static constexpr float kPlayerSpeed = 5.f;
    static constexpr float kAgentRadius = 0.35f;
    static constexpr float kRotationSpeed = 12.f;
    static constexpr float kStartZ = 22.f;  // the player's start, on the hall's axis

    static constexpr float kSpeed = 9.f;  // seconds for one full turn of the ring
    static constexpr float kRunTime = 12.f;
    static constexpr float kFlashTime = 0.5f;
    static constexpr float kLightPulse = 0.6f;

    static std::vector<int> Mingles() { return {4, 3, 5, 2}; }
};

}  // namespace Game15
