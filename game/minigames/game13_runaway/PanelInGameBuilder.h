#pragma once

namespace engine {
class Component;
class Joystick;
}  // namespace engine

namespace Game13 {

class BoosterAddMembersIngame;
class PanelInGame;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    engine::Joystick* joystick = nullptr;
    BoosterAddMembersIngame* booster = nullptr;
};

// The heads-up display of the run over the whole of `parent`, hidden: the round and level at the top,
// the hint, the floating stick on the lower screen and the in-game booster at the right.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game13
