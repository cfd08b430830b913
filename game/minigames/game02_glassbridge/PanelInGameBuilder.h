#pragma once

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace Game2 {

class BoosterMagicStepIngame;
class PanelInGame;

// The magic step's icon, registered by BuildPanelInGame.
inline constexpr const char* kMagicSprite = "Game2Magic";

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    engine::Text* countdown = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::GameObject* middleHand = nullptr;
    BoosterMagicStepIngame* booster = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: the countdown at the top, the
// tutorial's call, the hand under the middle glass, and the in-game booster at the right.
PanelInGameParts BuildPanelInGame(const engine::Component* parent);
// Registers the magic step's icon (a four-pointed star).
void RegisterMagicSprite();

}  // namespace Game2
