/*
 * Records the requested type and activates only the camera whose index equals the type's number.
 */
#include "game/minigames/game15_mingle/CameraController.h"

namespace Game15 {

void CameraController::SetCameraType(CamType type) {
    _current = type;
    for (std::size_t i = 0; i < camPos.size(); ++i)
        if (engine::GameObject* cam = camPos[i].get())
            cam->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

}  // namespace Game15
