#pragma once

namespace engine {
class Scene;
}

namespace Game12 {

inline constexpr int kSceneIndex = 13;
inline constexpr const char* kSceneName = "12_Escape";

// The level scene: the walled compound with its staff, guards, electric floors and buttons, the
// leader, the van, the follow camera with the van's win view, the start panel with the booster
// offer, the heads-up display and the revive offer.
void BuildEscapeScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game12
