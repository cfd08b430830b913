#pragma once

// Result of the last finished play; only Win and Lose are ever stored.
enum class TypeGameResult : int { Win = 0, Lose = 1, Reward = 2, Revive = 3 };
