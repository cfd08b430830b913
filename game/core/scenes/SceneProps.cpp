/*
 * Builds the static parts of a scene in code: coloured meshes, sun, ambient light and fog, pose
 * markers and a hidden confetti burst. Props given as a colour get their material from Paint, and
 * blocks also take a common shadow mesh; both are kept in a Palette held as an engine service, so
 * sharing reaches across scenes. The returned objects belong to their parent or scene.
 */
#include "game/core/scenes/SceneProps.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"

namespace {

// The shared paints, and the cube every block casts its shadow through, one set per engine.
struct Palette {
    // The key is the exact red, green, blue and alpha plus the unlit flag, so colours that differ
    // in the last bit of one channel get separate materials.
    std::map<std::tuple<float, float, float, float, bool>, engine::MaterialPtr> materials;
    std::shared_ptr<engine::Mesh> shadowCube;
};

// Starts from the preset and overrides only what the look asks for. For an object at the scene's
// root the local position is also the world position. The object is switched off last, once it is
// fully set up.
engine::ParticleSystem* Confetti(engine::GameObject* fx, engine::Vector3 localPosition,
                                 const SceneProps::ConfettiLook& look) {
    fx->transform()->SetLocalPosition(localPosition);
    auto* confetti = fx->AddComponent<engine::ParticleSystem>();
    confetti->settings = engine::ParticlePresets::Confetti();
    if (look.spread > 0) confetti->settings.shapeRadius = look.spread;
    if (look.color) confetti->settings.startColor = *look.color;
    if (look.ridesAlong) confetti->settings.space = engine::ParticleSpace::Local;
    fx->SetActive(false);
    return confetti;
}

}  // namespace

namespace SceneProps {

engine::MaterialPtr Paint(engine::Color color, bool unlit) {
    auto& materials = engine::Engine::Get().Service<Palette>().materials;
    // The lookup inserts an empty slot for a new key, and the reference lets the code below fill
    // it. Since the material is shared, changing a returned one repaints every prop of that
    // colour.
    auto& material = materials[{color.r, color.g, color.b, color.a, unlit}];
    if (!material) {
        material = engine::Material::Create("Paint", color);
        material->unlit = unlit;
        // Alpha is part of the key, so a see-through variant never turns an opaque material of the
        // same colour transparent.
        if (color.a < 1.f) material->surface = engine::SurfaceType::Transparent;
    }
    return material;
}

engine::GameObject* Prop(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, const engine::MaterialPtr& material,
                         engine::Vector3 position, engine::Vector3 euler, engine::Vector3 scale) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>(material);
    return go;
}

// Uses the lit paint; for an unlit prop, pass Paint(color, true) to the other overload.
engine::GameObject* Prop(const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, engine::Color color, engine::Vector3 position,
                         engine::Vector3 euler, engine::Vector3 scale) {
    return Prop(name, parent, std::move(mesh), Paint(color), position, euler, scale);
}

// The cube has unit edges, so the size works directly as the scale: {2, 1, 4} gives a block 2
// wide, 1 high and 4 deep.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = Prop(name, parent, engine::Primitives::Cube(), color, position, {0, 0, 0}, size);
    // One shadow mesh for all blocks: their shadows go down in one instanced draw.
    auto& cube = engine::Engine::Get().Service<Palette>().shadowCube;
    // The first block creates the shadow cube and later ones reuse it; the visible mesh is
    // requested separately for each block.
    if (!cube) cube = engine::Primitives::Cube();
    go->GetComponent<engine::MeshRenderer>()->shadowMesh = cube;
    return go;
}

engine::GameObject* Sun(engine::Scene& scene, engine::Vector3 euler, float intensity) {
    engine::GameObject* sun = engine::GameObject::Create("Sun", scene);
    sun->transform()->SetEulerAngles(euler);
    sun->AddComponent<engine::Light>()->intensity = intensity;
    return sun;
}

engine::GameObject* Light(engine::Scene& scene, const Lighting& lighting) {
    using engine::RenderSettings;
    // The fog fields are written only when the lighting has fog, so without this reset a clear
    // scene would keep the fog of an earlier one.
    RenderSettings::Reset();
    RenderSettings::ambientLight = lighting.ambient;
    if (lighting.fog) {
        RenderSettings::fog = true;
        RenderSettings::fogColor = lighting.fog->color;
        RenderSettings::fogStartDistance = lighting.fog->start;
        RenderSettings::fogEndDistance = lighting.fog->end;
    }
    RenderSettings::shadowDistance = lighting.shadowDistance;
    return Sun(scene, lighting.sunEuler, lighting.sunIntensity);
}

engine::Transform* Marker(const std::string& name, engine::Scene& scene, engine::Vector3 at,
                          engine::Vector3 look) {
    auto* point = engine::GameObject::Create(name, scene)->transform();
    // The position must be set before LookAt, which works out the turn from where the marker
    // stands. `at` and `look` have to differ, or there is no direction to face.
    point->SetPosition(at);
    point->LookAt(look);
    return point;
}

engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 look) {
    auto* point = engine::GameObject::Create(name, parent)->transform();
    // The world position is set after parenting, so an offset, turned or scaled parent does not
    // move the marker away from `at`.
    point->SetPosition(at);
    point->LookAt(look);
    return point;
}

engine::ParticleSystem* WinConfetti(engine::Transform* parent, engine::Vector3 localPosition,
                                    const ConfettiLook& look) {
    return Confetti(engine::GameObject::Create(look.name, parent), localPosition, look);
}

engine::ParticleSystem* WinConfetti(engine::Scene& scene, engine::Vector3 position,
                                    const ConfettiLook& look) {
    return Confetti(engine::GameObject::Create(look.name, scene), position, look);
}

}  // namespace SceneProps
