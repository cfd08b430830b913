#pragma once

namespace engine {
class Scene;
}

namespace Game4 {

inline constexpr int kSceneIndex = 5;
inline constexpr const char* kSceneName = "4_ThrowBall";

// The level scene: a yard with a pit, the player and the bot at the throw line, the guard beyond,
// four camera stations, the start panel with the booster offer, the in-game panel and the revive offer.
void BuildMarblesScene(engine::Scene& scene);

// The level scene under its index.
void RegisterScenes();

}  // namespace Game4
