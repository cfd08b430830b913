#pragma once

#include <array>

namespace engine {
class Component;
}

namespace Game8 {

class BoosterTimePerStepIngame;
class PanelInGame;
class UIButtonShape;

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    // Triangle, circle, square.
    std::array<UIButtonShape*, 3> shapes{};
    BoosterTimePerStepIngame* booster = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: the step countdown at the top, the
// three shape buttons at the bottom and the in-game booster above them.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game8
