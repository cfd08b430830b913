#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"

class UiManager;
class UIButtonRevive;

namespace Game1 {

class PanelBegin;

// The built screens of the field: the intro with its tap prompt and booster offer, the play display,
// the red warning and the revive offer.
struct RedGreenLightHud {
    UiManager* ui = nullptr;
    PanelBegin* intro = nullptr;
    engine::Button* tapToPlay = nullptr;
    engine::Joystick* joystick = nullptr;
    UIButtonRevive* revive = nullptr;
};

// Lays the screens out on a canvas of their own, for a 9:16 screen.
RedGreenLightHud BuildRedGreenLightHud();

}  // namespace Game1
