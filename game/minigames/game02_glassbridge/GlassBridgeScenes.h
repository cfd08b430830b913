#pragma once

namespace engine {
class Scene;
}

namespace Game2 {

inline constexpr int kSceneIndex = 3;
inline constexpr const char* kSceneName = "2_GlassBridge";

// The level scene: a start platform, three bridges of glass rows (one is played), the end area with
// its door, the player and the bots, the following camera, the start, in-game and revive panels.
void BuildGlassBridgeScene(engine::Scene& scene);

// The level scene under its index.
void RegisterScenes();

}  // namespace Game2
