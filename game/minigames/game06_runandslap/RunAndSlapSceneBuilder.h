#pragma once

namespace engine {
class Scene;
}

namespace Game6 {

inline constexpr int kSceneIndex = 7;
inline constexpr const char* kSceneName = "6_RunAndSlap";

// The level scene: a track along +z with candies, thorns and bars, the checkpoint and the duel
// ring beyond it, the runner in the equipped skin and the opponent in a random one, the follow
// camera and its duel view, the start panel with the booster offer, the heads-up display, the
// native-ad object and the revive offer.
void BuildRunAndSlapScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game6
