/*
 * Formats whole seconds as minutes and seconds, so 75 becomes 01:15.
 */
#include "game/minigames/game15_mingle/PanelInGame.h"

#include <cstdio>

namespace Game15 {

std::string PanelInGame::ConvertToClockTime(int totalSeconds) {
    char text[32];
    // Minutes may pass two digits: 6000 gives 100:00.
    std::snprintf(text, sizeof text, "%02d:%02d", totalSeconds / 60, totalSeconds % 60);
    return text;
}

}  // namespace Game15
