/*
 * Keeps the light registered with the renderer system between OnEnable and OnDisable, as long as
 * an engine exists.
 */
#include "engine/mesh/Light.h"

#include "engine/core/Engine.h"
#include "engine/mesh/RendererSystem.h"

namespace engine {

void Light::OnEnable() {
    if (Engine* e = Engine::TryGet()) e->Service<RendererSystem>().Register(this);
}

void Light::OnDisable() {
    if (Engine* e = Engine::TryGet())
        if (auto* sys = e->FindService<RendererSystem>()) sys->Unregister(this);
}

}  // namespace engine
