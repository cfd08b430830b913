#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

// Where things stand in the room. The player stands at the middle table facing +z; the camera's
// flight looks along +z from behind the room.
namespace DalgonaLayout {

using engine::Color;
using engine::Vector3;

constexpr Color kSky = Color::Hex(0xF7E3CF);
constexpr float kRoomHalfWidth = 9.f;
constexpr float kRoomHalfDepth = 14.f;
constexpr float kWallHeight = 9.5f;

constexpr Vector3 kTableMiddle{0, DalgonaTuning::kTableTop, 0};
constexpr float kTableHalf = 2.35f;
constexpr Vector3 kPlayer{0, 0, -2.85f};
constexpr Vector3 kGuard{2.3f, 0, -4.5f};

// The other contestants' tables: (x, z) of each table; the contestant stands behind it.
constexpr std::array<Vector3, DalgonaTuning::kContestants> kContestantTables{{{-5.6f, 0, -6.f},
                                                                              {5.6f, 0, -6.f},
                                                                              {-5.6f, 0, -0.5f},
                                                                              {5.6f, 0, -0.5f},
                                                                              {-5.6f, 0, 5.f},
                                                                              {5.6f, 0, 5.f},
                                                                              {-2.6f, 0, 8.6f},
                                                                              {2.6f, 0, 8.6f}}};

constexpr Vector3 kCameraStart{0, 2.6f, -13.f};
constexpr std::array<Vector3, 3> kCameraPath{{{0, 2.6f, -13.f}, {0, 2.8f, -9.f}, {0, 3.1f, -6.5f}}};
constexpr Vector3 kAfterPath{0, 6.6f, -6.4f};
// High over the table, looking straight down at the four tins.
constexpr Vector3 kChooseCase{0, DalgonaTuning::kTableTop + 7.3f, 0.8f};
constexpr Vector3 kCamWin{0.5f, 4.3f, 2.4f};
constexpr Vector3 kCamWinLook{0, 1.15f, -2.85f};
constexpr Vector3 kCamLose{-2.7f, 1.9f, -2.1f};
constexpr Vector3 kCamLoseStart{-3.7f, 2.5f, -0.9f};
constexpr Vector3 kCamLoseLook{0.9f, 0.95f, -3.7f};

}  // namespace DalgonaLayout

}  // namespace Game3
