#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"

namespace engine {
class ParticleSystem;
}

// Builders of the mini-games' static props: a mesh in one flat colour, placed under a parent.
namespace SceneProps {

// One shared material per colour (and per lit or unlit), so equal props draw alike and batch.
engine::MaterialPtr Paint(engine::Color color, bool unlit = false);

engine::GameObject* Prop(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, const engine::MaterialPtr& material,
                         engine::Vector3 position, engine::Vector3 euler = {0, 0, 0},
                         engine::Vector3 scale = {1, 1, 1});
engine::GameObject* Prop(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, engine::Color color, engine::Vector3 position,
                         engine::Vector3 euler = {0, 0, 0}, engine::Vector3 scale = {1, 1, 1});
// A unit cube scaled to `size`, centred at `position`.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Color color);

// The scene's sun: a directional light turned to `euler`.
engine::GameObject* Sun(engine::Scene& scene, engine::Vector3 euler, float intensity);

// Linear fog fading into `color` between `start` and `end` metres from the camera.
struct Fog {
    engine::Color color;
    float start = 20.f;
    float end = 80.f;
};

// A scene's light and air.
struct Lighting {
    engine::Color ambient;
    std::optional<Fog> fog;  // none: clear air
    float shadowDistance = 40.f;
    engine::Vector3 sunEuler;
    float sunIntensity = 0.8f;
};

// Sets the scene-wide light and fog from a clean slate, so nothing is left from the scene before,
// and makes the sun.
engine::GameObject* Light(engine::Scene& scene, const Lighting& lighting);

// An empty marker at `at`, facing `look`: a camera pose or a spot the scene's code reads.
engine::Transform* Marker(const std::string& name, engine::Scene& scene, engine::Vector3 at,
                          engine::Vector3 look);
// The same under `parent`, at `at` and facing `look` in the world.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 look);

// Where a win's confetti differs from the usual burst.
struct ConfettiLook {
    std::string name = "WinFx";
    // The burst's radius: wide enough to cover a finish line or a landing; 0 keeps the narrow cone.
    float spread = 0;
    // The first of its two colours; the usual pink when empty.
    std::optional<engine::Color> color;
    // The pieces move with the parent, so they stay in view while a camera flies to its win pose.
    bool ridesAlong = false;
};

// The win's confetti under `parent` (a camera or its rig), inactive until the win shows it.
engine::ParticleSystem* WinConfetti(engine::Transform* parent, engine::Vector3 localPosition,
                                    const ConfettiLook& look = {});
// The same standing in the scene at `position`, over where the win happens.
engine::ParticleSystem* WinConfetti(engine::Scene& scene, engine::Vector3 position,
                                    const ConfettiLook& look = {});

}  // namespace SceneProps
