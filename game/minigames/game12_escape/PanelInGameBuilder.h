#pragma once

namespace engine {
class Component;
class Joystick;
}  // namespace engine

namespace Game12 {

class BoosterSpeedUpIngame;
class PanelInGame;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    engine::Joystick* joystick = nullptr;
    BoosterSpeedUpIngame* booster = nullptr;
};

// The heads-up display over the whole of `parent`, hidden: the countdown board (hidden until play),
// the floating stick and the in-game booster. The tutorial lies beside it on `parent`, shown in the
// lobby, and the panel hides it when play starts.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game12
