#pragma once

#include "game/core/TypeGameResult.h"

// Values that live from one scene to the next during a run; nothing saves them.
class Static {
public:
    // The level index of the level scene last started (the names are crossed with the next field, and
    // every reader relies on it).
    static inline int CurrentRound = 0;
    // The round count of that level scene.
    static inline int CurrentLevel = 0;
    static inline ::TypeGameResult TypeGameResult = ::TypeGameResult::Win;
    // A win or advance has just wrapped the level index to 0.
    static inline bool DetectJustLastRound = false;
    // Set when the first level scene initialises; never cleared during the run.
    static inline bool IsInGame = false;

    // Remote rules, read at every access.
    static bool IsPassLevelWhenLose();
    static bool IsUseNewBoss();
};
