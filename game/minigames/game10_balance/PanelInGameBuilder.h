#pragma once

namespace engine {
class Component;
}

namespace Game10 {

class BoosterSpeedUpIngame;
class PanelInGame;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    BoosterSpeedUpIngame* booster = nullptr;
};

// The heads-up display of the walk over the whole of `parent`, hidden: the balance gauge at the
// top, the two tap buttons in the bottom corners, the in-game booster at the right.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game10
