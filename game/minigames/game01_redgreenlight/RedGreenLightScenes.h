#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

// The level scene of red light, green light and the maps it loads beside it.
namespace Game1 {

inline constexpr int kSceneIndex = 2;
inline constexpr const char* kSceneName = "1_RedGreenLight";

// The maps in the order of their rotation.
const std::vector<std::string>& MapNames();

void BuildRedGreenLightScene(engine::Scene& scene);
// The crowd a level holds; benchmarks build other sizes to measure what each contestant costs.
inline constexpr int kBotCount = 35;
void BuildRedGreenLightCrowd(engine::Scene& scene, int botCount);
void BuildCourtyardMap(engine::Scene& scene);
void BuildMeadowMap(engine::Scene& scene);
void BuildWinterMap(engine::Scene& scene);

// The level scene under its index and the maps under their names.
void RegisterScenes();

}  // namespace Game1
