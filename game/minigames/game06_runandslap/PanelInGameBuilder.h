#pragma once

namespace engine {
class Component;
}

namespace Game6 {

class BoosterMoreHpIngame;
class PanelInGame;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    BoosterMoreHpIngame* booster = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: the player's health at the top
// left, the opponent's at the top right, the low-health warning, the duel's call to tap and the
// in-game booster.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game6
