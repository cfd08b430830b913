/*
 * Fills in ParticleSettings for six fixed looks. BloodSplash, GlassShards, Confetti and Sparks
 * start from OneShot, which puts the whole count into one burst, and then set shape, size, colour
 * and gravity. Dust and Smoke loop at a steady rate instead. Fields a preset does not set keep the
 * ParticleSettings defaults. All six use world space, so particles already out stay behind when
 * the emitter moves.
 */
#include "engine/particles/ParticlePresets.h"

namespace engine::ParticlePresets {
namespace {

ParticleSettings OneShot(int count, float life, float speedMin, float speedMax) {
    ParticleSettings s;
    s.looping = false;
    s.duration = life;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    // Spreads the deaths out so the burst does not vanish in one frame: a life of 0.9 gives
    // lifetimes from 0.54 to 0.9 seconds.
    s.lifetimeMin = life * 0.6f;
    s.lifetimeMax = life;
    s.speedMin = speedMin;
    s.speedMax = speedMax;
    s.space = ParticleSpace::World;
    // Leaves room for a second burst while the first is still alive: a count of 40 gives a cap of
    // 80.
    s.maxParticles = count * 2;
    return s;
}

}  // namespace

ParticleSettings BloodSplash() {
    ParticleSettings s = OneShot(40, 0.9f, 1.5f, 4.f);
    s.shape = ParticleShape::Hemisphere;
    s.shapeRadius = 0.15f;
    s.sizeMin = 0.05f;
    s.sizeMax = 0.14f;
    s.startColor = Color::Hex(0xB3121B);
    s.startColorAlt = Color::Hex(0x6E0A10);
    s.gravityModifier = 1.2f;
    return s;
}

ParticleSettings GlassShards() {
    ParticleSettings s = OneShot(60, 1.6f, 1.f, 3.5f);
    s.shape = ParticleShape::Box;
    // A thin, wide slab. The box shape launches straight up, so the fastest shard, at 3.5, turns
    // to fall after about 0.24 seconds under 1.5 times gravity.
    s.boxSize = {1.2f, 0.1f, 1.2f};
    s.sizeMin = 0.06f;
    s.sizeMax = 0.2f;
    s.startColor = Color(0.75f, 0.9f, 1.f, 0.85f);
    s.startColorAlt = Color(0.55f, 0.8f, 0.95f, 0.6f);
    s.gravityModifier = 1.5f;
    return s;
}

ParticleSettings Confetti() {
    ParticleSettings s = OneShot(150, 3.f, 5.f, 9.f);
    s.shape = ParticleShape::Cone;
    s.coneAngle = 35;
    s.shapeRadius = 0.3f;
    s.sizeMin = 0.08f;
    s.sizeMax = 0.16f;
    s.startColor = Color::Hex(0xFF3B6B);
    s.startColorAlt = Color::Hex(0x3BC7FF);
    s.gravityModifier = 0.35f;
    // Drag against the weak gravity (0.35 * 9.81, about 3.4) levels the fall off near 4.3 units
    // per second.
    s.drag = 0.8f;
    return s;
}

ParticleSettings Dust() {
    ParticleSettings s;
    s.looping = true;
    s.duration = 2;
    s.rateOverTime = 12;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 0.2f;
    s.speedMax = 0.6f;
    s.sizeMin = 0.2f;
    s.sizeMax = 0.45f;
    s.shape = ParticleShape::Circle;
    s.shapeRadius = 0.3f;
    s.startColor = Color(0.78f, 0.7f, 0.58f, 0.55f);
    s.startColorAlt = Color(0.7f, 0.62f, 0.5f, 0.35f);
    s.colorOverLifetimeOn = true;
    s.endColor = Color(0.78f, 0.7f, 0.58f, 0.f);
    s.space = ParticleSpace::World;
    // Well above need: 12 a second living at most 1.2 seconds keeps about 15 alive.
    s.maxParticles = 64;
    return s;
}

ParticleSettings Sparks() {
    ParticleSettings s = OneShot(30, 0.5f, 4.f, 8.f);
    s.shape = ParticleShape::Sphere;
    s.shapeRadius = 0.05f;
    s.sizeMin = 0.03f;
    s.sizeMax = 0.07f;
    s.startColor = Color::Hex(0xFFE27A);
    s.startColorAlt = Color::Hex(0xFF9A2E);
    s.gravityModifier = 0.8f;
    s.colorOverLifetimeOn = true;
    s.endColor = Color(1.f, 0.4f, 0.1f, 0.f);
    return s;
}

ParticleSettings Smoke() {
    ParticleSettings s;
    s.looping = true;
    s.duration = 3;
    s.rateOverTime = 8;
    s.lifetimeMin = 1.5f;
    s.lifetimeMax = 2.5f;
    s.speedMin = 0.4f;
    s.speedMax = 0.9f;
    s.sizeMin = 0.4f;
    s.sizeMax = 0.7f;
    s.shape = ParticleShape::Cone;
    s.coneAngle = 12;
    s.shapeRadius = 0.2f;
    s.startColor = Color(0.35f, 0.35f, 0.38f, 0.6f);
    s.startColorAlt = Color(0.5f, 0.5f, 0.52f, 0.45f);
    s.sizeOverLifetimeOn = true;
    // Puffs swell to two and a half times their start size, so one born at 0.7 ends near 1.75.
    s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 2.5f);
    s.colorOverLifetimeOn = true;
    s.endColor = Color(0.5f, 0.5f, 0.52f, 0.f);
    s.space = ParticleSpace::World;
    s.maxParticles = 64;
    return s;
}

}  // namespace engine::ParticlePresets
