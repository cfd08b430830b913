#pragma once

namespace engine {
class Scene;
}

namespace Game15 {

inline constexpr int kSceneIndex = 16;
inline constexpr const char* kSceneName = "15_Mingle";

// The level scene: a round hall ringed by 32 rooms on a turning carrier, the player in the equipped
// skin facing the ring from the hall's south, 40 bots in random skins, three cameras, the hall light,
// the start panel with the speed booster, the heads-up display, the black fade and the revive offer.
void BuildMingleScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game15
