#pragma once

#include "engine/math/MathTypes.h"

// Where things stand on the red light, green light field. The field runs along +Z towards the doll;
// the play area (start line, contestants and their cameras) sits at the origin, or 25 m nearer the
// doll until the player has won here once.
namespace Game1::FieldLayout {

inline constexpr float kHalfWidth = 11.f;
inline constexpr float kGroundStartZ = -48.f;
inline constexpr float kGroundEndZ = 62.f;

// In the play area.
inline constexpr float kStartLineZ = -30.f;
inline constexpr engine::Vector3 kPlayerStart{0, 0, -31.5f};
inline constexpr int kBotColumns = 9;
inline constexpr int kBotRows = 4;
inline constexpr float kBotSpacingX = 2.f;
inline constexpr float kBotSpacingZ = 1.6f;

// In the world.
inline constexpr float kFinishLineZ = 28.f;
inline constexpr float kDollZ = 42.f;

// The contestants run through one another: a crowd behind must not carry the player over the line.
inline constexpr int kContestantLayer = 20;
inline constexpr const char* kContestantLayerName = "Contestant";

// The player's bounds: across the field, and along it up to a little past the finish line.
inline constexpr float kMaxX = 9.5f;
inline constexpr float kMaxZ = 34.f;

}  // namespace Game1::FieldLayout
