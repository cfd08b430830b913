#pragma once

namespace engine {
class Scene;
}

class EffectManager;

// The effect pool a level scene carries: it ends with the scene.
EffectManager* CreateEffectManager(engine::Scene& scene);
