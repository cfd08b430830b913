#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PanelBase;
class PanelSetting;
class PanelStart;
class UIRoundBar;

// The parts of a built start panel that a level scene may still wire or fill.
struct PanelStartParts {
    PanelStart* panel = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* settingButton = nullptr;
    engine::Button* removeAdsButton = nullptr;
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    // Where the scene puts its pre-game booster offers, above the start button.
    engine::RectTransform* boosterSlot = nullptr;
    // The round's levels, at the top; it goes with the panel when play starts.
    UIRoundBar* roundBar = nullptr;
};

// Lays out the start panel over the whole of `parent` (a canvas or a full-screen element): the title
// of the level at the top under the round bar, settings at the top right, start low down with the shop
// beside it and the booster offers above it, all clear of the bottom ad zone.
// The settings button opens `setting` and the shop button `shop`; either may be null. The panel is
// left active, as the lobby shows it.
PanelStartParts BuildPanelStart(const engine::Component* parent, const std::string& title,
                                const std::string& subtitle, PanelBase* shop, PanelSetting* setting);
