#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"

namespace fifteen::testing {

// Pieces of the shown confetti named `name` that the main camera draws on screen: a burst left
// behind by a camera flying to its win view, or never shown, counts none. How many are in view a
// moment after the burst goes with the particles' seed (each system's instance id, so one more
// component anywhere in the scene changes it): ask for some, not for a number.
inline int ConfettiInView(const std::string& name) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    int seen = 0;
    for (const engine::ParticleSystem* ps : engine::Object::FindObjectsOfType<engine::ParticleSystem>()) {
        if (ps->gameObject()->name() != name || !ps->gameObject()->activeInHierarchy()) continue;
        const bool local = ps->settings.space == engine::ParticleSpace::Local;
        const engine::Matrix4& m = ps->transform()->localToWorldMatrix();
        for (const engine::Vector3& p : ps->particles().position) {
            const engine::Vector3 at = local ? engine::Vector3(m * engine::Vector4(p, 1)) : p;
            const engine::Vector3 v = camera->WorldToViewportPoint(at);
            if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) ++seen;
        }
    }
    return seen;
}

}  // namespace fifteen::testing
