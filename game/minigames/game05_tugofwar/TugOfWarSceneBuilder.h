#pragma once

namespace engine {
class Scene;
}

namespace Game5 {

inline constexpr int kSceneIndex = 6;
inline constexpr const char* kSceneName = "5_TugOfWar";

// The level scene: two teams on two platforms over a gap, pulling one rope; the camera behind the
// player's team, the start panel with the booster offer, the in-game panel and the revive offer.
void BuildTugOfWarScene(engine::Scene& scene);

// The level scene under its index.
void RegisterScenes();

}  // namespace Game5
