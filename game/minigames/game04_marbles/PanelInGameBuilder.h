#pragma once

namespace engine {
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Game4 {

class BoosterDirectionBallInGame;
class InputThrowBall;
class PanelInGame;
class UIProgressCountBall;

// The marble sprite of the ball booster, registered by BuildPanelInGame.
inline constexpr const char* kMarbleSprite = "Game4Marble";

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    UIProgressCountBall* playerCounter = nullptr;
    UIProgressCountBall* botCounter = nullptr;
    BoosterDirectionBallInGame* booster = nullptr;
    InputThrowBall* input = nullptr;
};

// The heads-up display of play over the whole of `parent`, hidden: both sides' counters at the top,
// the in-game booster at the right, the idle power bar, and the swipe area that follows the ball at
// `ballPos` as `camera` sees it, with its tutorial.
PanelInGameParts BuildPanelInGame(const engine::Component* parent, engine::Camera* camera,
                                  engine::Transform* ballPos);

}  // namespace Game4
