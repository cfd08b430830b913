#pragma once

#include <functional>

#include "engine/core/Core.h"

// A mini-game camera's flight to a view: the move over `time`, the turn to the view's rotation a
// little longer, then `arrived` when the move (not the turn) ends.
namespace CameraFlight {

void FlyTo(engine::Transform* camera, const engine::Transform* view, float time, float turnExtra,
           std::function<void()> arrived = {});

}  // namespace CameraFlight
