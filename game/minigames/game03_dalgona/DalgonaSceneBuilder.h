#pragma once

namespace engine {
class Scene;
}

namespace Game3 {

inline constexpr int kSceneIndex = 4;
inline constexpr const char* kSceneName = "3_Dalgona";

// The level scene: a room of contestants at their tables, the player's table with four tins, the
// guard, the camera rig with its flight and poses, the four candy shapes, the needle, the start
// panel with the booster offer, the in-game panel and the revive offer.
void BuildDalgonaScene(engine::Scene& scene);

// The level scene under its index.
void RegisterScenes();

}  // namespace Game3
