#pragma once

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Game5 {

class BoosterMorePowerIngame;
class PanelInGame;
class UIPowerBar2;

// The lightning sprite of the power booster, registered by BuildPanelInGame.
inline constexpr const char* kBoltSprite = "Game5Bolt";

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    UIPowerBar2* powerBar = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* clock = nullptr;
    engine::GameObject* warning = nullptr;
    BoosterMorePowerIngame* booster = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: the clock at the top, the power
// bar at the bottom with its band between two arrows, the in-game booster at the right and the
// blinking warning. The band runs from bandMin to bandMax of the bar.
PanelInGameParts BuildPanelInGame(const engine::Component* parent, float bandMin, float bandMax);

}  // namespace Game5
