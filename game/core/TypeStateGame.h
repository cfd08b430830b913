#pragma once

// State of one play of a level. Pause is never set.
enum class TypeStateGame : int { None = 0, Lobby = 1, Playing = 2, GameOver = 3, GameWin = 4, Pause = 5 };
