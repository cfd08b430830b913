/*
 * Puts each static setting back to its header initialiser; the values are repeated here, so change
 * defaults in both places.
 */
#include "engine/mesh/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    ambientLight = {0.55f, 0.56f, 0.60f, 1.f};
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = {0.75f, 0.82f, 0.90f, 1.f};
    fogStartDistance = 20.f;
    fogEndDistance = 80.f;
    fogDensity = 0.02f;
    shadowDistance = 40.f;
}

}  // namespace engine
