#pragma once

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace Game3 {

class BoosterMoreTimeIngame;
class PanelInGame;

// The hourglass of the time boosters, registered by BuildPanelInGame.
inline constexpr const char* kHourglassSprite = "Game3Hourglass";

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    engine::Text* countDown = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::GameObject* warning = nullptr;
    BoosterMoreTimeIngame* booster = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: the countdown board at the top
// (hidden until the first press), the tutorial card under it, the blinking "let go" sign and the
// in-game time booster at the bottom right, clear of the tins and the candy.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);

}  // namespace Game3
