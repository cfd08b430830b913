#pragma once

#include <string_view>

// The mini-games that keep an array of level records pick one by a stored win counter.
namespace LevelRecords {

// The counter that the knife arena and the wall climb share: a win in either moves both on.
inline constexpr const char* kLevelGame9 = "LEVEL_GAME_9";

// The record for this play: the stored counter modulo the number of records, never negative;
// -1 (logged) when there are none.
int Index(std::string_view counterKey, int recordCount);
// A win moves the next play to the next record.
void CountWin(std::string_view counterKey);

}  // namespace LevelRecords
