#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"

// The panels every level scene carries around its own heads-up display: the settings and the shop
// (each on its own canvas), the start panel over `canvas`, the revive offer and the sound-by-name
// player. Build the heads-up display on `canvas` (the root BuildLevelCanvas gives) first, so the start
// panel lies above it. A scene without a revive offer makes every loss final.
PanelStartParts BuildLevelPanels(engine::Scene& scene, const engine::Component* canvas,
                                 const std::string& title, const std::string& subtitle,
                                 bool reviveOffer = true);

// A pre-game booster offer on the start panel, with its Booster of type T.
template <class T>
T* AddPreGameBooster(const PanelStartParts& start, const std::string& label, const std::string& icon) {
    UIButtonBooster* offer = AddBoosterOffer(BuildBoosterHolder(start.boosterSlot), nullptr, label, icon);
    T* booster = offer->gameObject()->template AddComponent<T>();
    offer->booster = booster;
    return booster;
}
