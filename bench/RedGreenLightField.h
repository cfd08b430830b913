#pragma once

// Mini-game 1 in play, the reference the other mini-games' benchmarks measure themselves against.
#include "bench/LevelBench.h"
#include "game/minigames/game01_redgreenlight/PanelBegin.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"

// The intro's tap, the camera's blend and the 1.5 s before play begins, then time enough never to run out.
inline LevelBench::Options RedGreenLightField() {
    return {.registerScenes = Game1::RegisterScenes,
            .sceneIndex = Game1::kSceneIndex,
            .framesPerPlay = 60 * 15,
            .start =
                [](LevelBench& level) {
                    engine::Object::FindObjectOfType<Game1::PanelBegin>()->MoveToPlay();
                    level.Frames(100);
                    UiManager::instance->timeCountDown = 1e6f;
                },
            .input = {}};
}
