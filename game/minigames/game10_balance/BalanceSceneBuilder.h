#pragma once

namespace engine {
class Scene;
}

namespace Game10 {

inline constexpr int kSceneIndex = 11;
inline constexpr const char* kSceneName = "10_Balance";

// The level scene: an approach, a narrow bridge along +z over a flowing river, the far bank, the
// walker in the equipped skin, the follow camera, the start panel with the booster offer, the
// heads-up display with the gauge and the tap buttons, and the revive offer.
void BuildBalanceScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game10
