/*
 * Enrols the component with the renderer system while enabled; Face also runs at once in OnEnable.
 */
#include "engine/mesh/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/mesh/RendererSystem.h"

namespace engine {

void Billboard::OnEnable() {
    if (Engine* e = Engine::TryGet()) e->Service<RendererSystem>().Register(this);
    Face();
}

// FindService may return null, so a missing system simply skips this step.
void Billboard::OnDisable() {
    if (Engine* e = Engine::TryGet())
        if (auto* sys = e->FindService<RendererSystem>()) sys->Unregister(this);
}

void Billboard::Face() {
    if (const Camera* cam = Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

}  // namespace engine
