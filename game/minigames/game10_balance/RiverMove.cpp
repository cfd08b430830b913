/*
 * Sets the texture offset from total time, not by adding up frame steps, and does nothing without
 * a renderer.
 */
#include "game/minigames/game10_balance/RiverMove.h"

namespace Game10 {

void RiverMove::Update() {
    engine::MeshRenderer* renderer = _meshRenderer.get();
    if (!renderer) return;
    renderer->material()->SetTextureOffset("_BaseMap",
                                           {0, static_cast<float>(engine::Time::time()) * _speedMove});
}

}  // namespace Game10
