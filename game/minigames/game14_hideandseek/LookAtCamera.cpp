#include "game/minigames/game14_hideandseek/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/math/QuaternionMath.h"

namespace Game14 {

void LookAtCamera::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Text reads from the side its object's forward points away from: turn that side to the camera.
    transform()->SetRotation(camera->transform()->rotation());
}

}  // namespace Game14
