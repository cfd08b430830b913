#pragma once

namespace engine {
class Scene;
}

namespace Game13 {

inline constexpr int kSceneIndex = 14;
inline constexpr const char* kSceneName = "13_Runaway";

// The level scene: the road with the start member, the grey members, the hazards and knife enemies,
// the final road and its castle, the camera following the crowd's centre, the start panel with the
// booster offer, the heads-up display with the stick and the in-game booster, and the revive offer.
void BuildRunawayScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game13
