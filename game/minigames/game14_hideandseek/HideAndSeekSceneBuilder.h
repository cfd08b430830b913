#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace Game14 {

inline constexpr int kSceneIndex = 15;
inline constexpr const char* kSceneName = "14_Hide'NSeek";

// Why the view cannot be drawn, or empty: no angle, no reach, or fewer than one mesh step.
std::string CheckView(float viewAngle, float viewRadius, float meshResolution);

// The level scene: the walled yard with its cover and navigation mesh, the seeker in the open, the
// hiders and the player, the camera and its views, the heads-up display, the start panel with its
// booster and the revive offer. Throws when the view's values are unusable.
void BuildHideAndSeekScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game14
