#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class ParticleSystem;

// Steps every live particle system once per frame.
class ParticleWorld : public EngineSystem {
public:
    int order() const override { return 20; }
    void OnUpdate(float dt) override;
    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);
    std::size_t systemCount() const { return systems_.size(); }
    // The enabled systems in active objects, in the order they were enabled.
    std::vector<ParticleSystem*> Active() const;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
