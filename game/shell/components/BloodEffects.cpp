/*
 * Sets up two particle effects on a contestant, a splash 1.3 above its origin and a pool at ground
 * height. Pool and Splash describe the particles, Effect turns such settings into a particle
 * system on a new child object, and Attach joins the steps and returns both parts. Neither effect
 * is set to play on awake, so it has to be started later.
 */
#include "game/shell/components/BloodEffects.h"

#include <utility>

#include "engine/particles/ParticlePresets.h"
#include "game/shell/components/BloodPS.h"

namespace BloodEffects {

using engine::Color;

engine::ParticleSettings Pool() {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.looping = false;
    s.playOnAwake = false;
    // Far longer than the 0.2 second duration, so the pool stays for 30 seconds after it is
    // emitted.
    s.lifetimeMin = s.lifetimeMax = 30.f;
    s.speedMin = 0.1f;
    s.speedMax = 0.6f;
    s.drag = 4.f;
    s.sizeMin = 0.1f;
    s.sizeMax = 0.22f;
    s.startColor = Color::Hex(0x8E0E16);
    s.startColorAlt = Color::Hex(0x5C070C);
    // In world space the drops stay where they landed if the contestant moves.
    s.space = engine::ParticleSpace::World;
    s.shape = engine::ParticleShape::Circle;
    s.shapeRadius = 0.3f;
    s.rateOverTime = 0;
    s.bursts = {{0.f, 16}};
    // Equal to the single burst above, so none of its particles are cut off; a larger burst needs
    // a larger limit.
    s.maxParticles = 16;
    return s;
}

engine::ParticleSettings Splash(bool playOnAwake) {
    // Takes the preset and overrides the start, count and sizes; the other settings follow the
    // preset if it changes.
    engine::ParticleSettings s = engine::ParticlePresets::BloodSplash();
    s.playOnAwake = playOnAwake;
    s.bursts = {{0.f, 22}};
    s.maxParticles = 22;
    s.sizeMin = 0.035f;
    s.sizeMax = 0.08f;
    return s;
}

engine::ParticleSystem* Effect(const char* name, engine::Transform* parent, engine::Vector3 at,
                               engine::ParticleSettings settings) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->settings = std::move(settings);
    return ps;
}

Parts Attach(engine::Transform* contestant) {
    Parts parts;
    parts.splash = Effect("FxBlood", contestant, {0, 1.3f, 0}, Splash(false));
    engine::ParticleSystem* pool = Effect("BloodPool", contestant, {0, BloodPS::kGroundHeight, 0}, Pool());
    parts.pool = pool->gameObject()->AddComponent<BloodPS>();
    parts.pool->ps = pool;
    return parts;
}

}  // namespace BloodEffects
