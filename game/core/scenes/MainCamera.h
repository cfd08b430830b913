#pragma once

#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
}

// The scene's "Main Camera": tagged "MainCamera", with its colour and its reach. A level's camera also
// draws above the bottom ad zone while the level is played (AdZoneViewport).
namespace MainCamera {

struct Look {
    engine::Color background;
    float fieldOfView = 60.f;
    float farClipPlane = 1000.f;
};

enum class View { AboveAdZone, WholeScreen };

// Under `parent`, or at the root of the active scene when it is null.
engine::Camera* Create(engine::Transform* parent, const Look& look, View view = View::AboveAdZone);
engine::Camera* Create(engine::Scene& scene, const Look& look, View view = View::AboveAdZone);

}  // namespace MainCamera
