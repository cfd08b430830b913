#pragma once

namespace engine {
class Scene;
}

namespace Tukkan {

// The scene that holds this set (no game scene uses it): suited players in several looks, the four
// guards and the coffin room.
constexpr const char* kShowcaseSceneName = "TukkanShowcase";

void BuildShowcaseScene(engine::Scene& scene);
void RegisterShowcaseScene();

}  // namespace Tukkan
