#pragma once

#include "engine/core/Core.h"

namespace engine {
class Joystick;
}

namespace Game14 {

class PanelInGame;
class BoosterSpeedIngame;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    engine::Joystick* joystick = nullptr;
    BoosterSpeedIngame* booster = nullptr;
};

// The heads-up display of play, hidden: the clock and its bar at the top, the floating stick, the
// in-game speed booster.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game14
