#pragma once

#include <vector>

#include "game/minigames/game07_smash/GameLevel.h"

namespace Game7 {

// The scene's values. Twelve holes each open for kTimeHide and wait 2 to 4.6 s closed, so about two
// and a half figures show a second: a player who smashes one every second or so reaches any goal
// with time to spare, one who stops does not.
struct SmashTuning {
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;
    static constexpr float kSpacing = 3.8f;
    // Every interval is longer than this, so the timed close a hit leaves never cuts a new opening short.
    static constexpr float kTimeHide = 1.6f;
    static constexpr float kHammerSwing = 0.12f;
    static constexpr float kHammerHide = 0.3f;

    static std::vector<GameLevel> Levels() {
        return {
            {30.f, 10, {2.0f, 3.2f, 2.6f, 4.0f, 2.3f, 3.6f, 2.9f, 4.4f, 2.1f, 3.4f, 2.7f, 3.9f}},
            {30.f, 14, {2.4f, 2.0f, 3.5f, 2.8f, 4.2f, 2.2f, 3.1f, 2.6f, 3.8f, 2.1f, 4.6f, 3.0f}},
            {28.f, 18, {2.1f, 2.7f, 2.0f, 3.3f, 2.4f, 2.9f, 2.2f, 3.6f, 2.5f, 2.0f, 3.0f, 2.3f}},
        };
    }
};

}  // namespace Game7
