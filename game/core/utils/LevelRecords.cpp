/*
 * Chooses a level record from a win counter kept in the prefs.
 */
#include "game/core/utils/LevelRecords.h"

#include <limits>

#include "engine/data/Prefs.h"
#include "engine/math/Mathf.h"
#include "game/core/Log.h"

namespace LevelRecords {

int Index(std::string_view counterKey, int recordCount) {
    if (recordCount <= 0) {
        Log::Error("LevelRecords: no level records for ", counterKey);
        return -1;
    }
    // A counter of 7 with 3 records gives 1; a key not stored yet counts as 0.
    return engine::Mathf::Mod(engine::Prefs::GetInt(counterKey, 0), recordCount);
}

void CountWin(std::string_view counterKey) {
    const int count = engine::Prefs::GetInt(counterKey, 0);
    // Holds at the largest int, since adding one there would overflow.
    engine::Prefs::SetInt(counterKey, count == std::numeric_limits<int>::max() ? count : count + 1);
}

}  // namespace LevelRecords
