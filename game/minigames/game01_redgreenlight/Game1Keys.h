#pragma once

// Preferences of the red light, green light mini-game.
namespace Game1Keys {
// 1 once the player has won here; the doll then sings faster from the start on a longer field.
inline constexpr const char* kWinGame1 = "WIN_GAME_1";
// Maps loaded so far; chooses the next map.
inline constexpr const char* kCountPlay = "Count_Play";
}  // namespace Game1Keys
