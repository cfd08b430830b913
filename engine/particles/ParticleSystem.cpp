/*
 * Emits, moves and ages particles on the CPU. ParticleWorld::OnUpdate calls Step on each
 * registered system that is enabled and not paused; Step asks Spawn for the burst and rate
 * particles due, then ages, moves and removes what the buffer holds. Play, Stop and Pause steer
 * this through playing_, paused_ and emitting_. OnEnable registers the system, and OnDisable
 * unregisters it and drops its particles.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleWorld.h"

namespace engine {

// The eight arrays run in parallel: index i is the same particle in each, so a new per-particle
// field has to be handled in Reserve, Push, RemoveAt and Clear alike.
void ParticleBuffer::Reserve(std::size_t n) {
    position.reserve(n);
    velocity.reserve(n);
    age.reserve(n);
    lifetime.reserve(n);
    startSize.reserve(n);
    size.reserve(n);
    startColor.reserve(n);
    color.reserve(n);
}

// The start values are kept beside the current ones so that Step can work out size and colour from
// birth each time instead of compounding them.
void ParticleBuffer::Push(const Vector3& p, const Vector3& v, float life, float sz, const Color& c) {
    position.push_back(p);
    velocity.push_back(v);
    age.push_back(0);
    lifetime.push_back(life);
    startSize.push_back(sz);
    size.push_back(sz);
    startColor.push_back(c);
    color.push_back(c);
}

// Constant time, but the order changes: removing index 1 from A, B, C, D leaves A, D, C. The index
// must be below count(); on an empty buffer count() - 1 would wrap round.
void ParticleBuffer::RemoveAt(std::size_t i) {
    const std::size_t last = count() - 1;
    if (i != last) {
        position[i] = position[last];
        velocity[i] = velocity[last];
        age[i] = age[last];
        lifetime[i] = lifetime[last];
        startSize[i] = startSize[last];
        size[i] = size[last];
        startColor[i] = startColor[last];
        color[i] = color[last];
    }
    position.pop_back();
    velocity.pop_back();
    age.pop_back();
    lifetime.pop_back();
    startSize.pop_back();
    size.pop_back();
    startColor.pop_back();
    color.pop_back();
}

void ParticleBuffer::Clear() {
    position.clear();
    velocity.clear();
    age.clear();
    lifetime.clear();
    startSize.clear();
    size.clear();
    startColor.clear();
    color.clear();
}

// A copy starts with no particles and its own random stream.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Behaviour(other), settings(other.settings) {}

ParticleSystem::~ParticleSystem() = default;

// Replaces any seed given through SetSeed before this point.
void ParticleSystem::Awake() { rng_.Seed(static_cast<std::uint64_t>(GetInstanceID())); }

void ParticleSystem::OnEnable() {
    // Registers whether or not the system plays, since particles made by Emit need stepping too.
    if (Engine* e = Engine::TryGet()) e->Service<ParticleWorld>().Register(this);
    if (settings.playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() {
    if (Engine* e = Engine::TryGet())
        if (auto* w = e->FindService<ParticleWorld>()) w->Unregister(this);
    // With the flags reset, a later Play takes the fresh-start path and rewinds the clocks.
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    particles_.Clear();
}

void ParticleSystem::Play() {
    // Resuming keeps the cycle time, the next burst, the owed fraction and emitting_ as Pause left
    // them.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    // Calling Play on a system that is already playing does not rewind its clocks.
    if (!playing_) {
        time_ = 0;
        nextBurst_ = 0;
        emitCarry_ = 0;
        delayLeft_ = settings.startDelay;
    }
    playing_ = true;
    emitting_ = true;
    // A negative cap would turn into a huge size in the cast.
    particles_.Reserve(static_cast<std::size_t>(std::max(0, settings.maxParticles)));
    // Runs one cycle's length in advance, about 150 steps for a duration of 5. The flags must be
    // set by now, or Step would emit nothing. Any start delay uses up part of this time.
    if (settings.prewarm && settings.looping && time_ == 0) {
        const float step = 1.f / 30.f;
        for (float t = 0; t < settings.duration; t += step) Step(step);
    }
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    // Without the clear, particles already out are still stepped until their lifetimes end.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.Clear();
}

void ParticleSystem::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Clear() { particles_.Clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float dt) {
    // Negative steps are ignored too. On a paused system this moves the particles but emits none,
    // since playing_ is false.
    if (dt > 0) Step(dt);
}

void ParticleSystem::Spawn(int count) {
    // With a cap of 64 and 60 alive, a request for 12 yields 4, and the other 8 are dropped, not
    // owed. Room goes negative if the cap is lowered below the live count, and the test below then
    // returns.
    const int room = settings.maxParticles - static_cast<int>(particles_.count());
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform* t = transform();
    const bool world = settings.space == ParticleSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector3 dir{0, 1, 0};
        Vector3 pos{0, 0, 0};
        switch (settings.shape) {
            case ParticleShape::Point: {
                // An even height with an even angle covers the sphere evenly; two random angles
                // would crowd the poles.
                const float z = RandRange(-1, 1), a = RandRange(0, 6.2831853f), r = std::sqrt(1 - z * z);
                dir = {r * std::cos(a), z, r * std::sin(a)};
                break;
            }
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                // Starting from 0 keeps directions in the upper half, as this value becomes the y
                // component.
                const float z = RandRange(settings.shape == ParticleShape::Hemisphere ? 0.f : -1.f, 1.f);
                const float a = RandRange(0, 6.2831853f), r = std::sqrt(1 - z * z);
                dir = {r * std::cos(a), z, r * std::sin(a)};
                // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
                // which encloses an eighth of the volume.
                pos = dir * (settings.shapeRadius * std::cbrt(Rand01()));
                break;
            }
            case ParticleShape::Cone: {
                // The clamp stays short of 90 degrees, where the tangent runs off to infinity.
                const float spread = std::tan(glm::radians(std::clamp(settings.coneAngle, 0.f, 89.f)));
                // The square root fills the disc evenly: a draw of 0.25 lands at half the radius,
                // which encloses a quarter of the area.
                const float a = RandRange(0, 6.2831853f), r = std::sqrt(Rand01());
                const Vector3 offset{std::cos(a) * r, 0, std::sin(a) * r};
                pos = offset * settings.shapeRadius;
                // The same offset sets place and tilt, so a particle at the centre goes straight
                // up and one at the rim leans by the full cone angle.
                dir = glm::normalize(Vector3{0, 1, 0} + offset * spread);
                break;
            }
            case ParticleShape::Box:
                pos = {RandRange(-0.5f, 0.5f) * settings.boxSize.x, RandRange(-0.5f, 0.5f) * settings.boxSize.y,
                       RandRange(-0.5f, 0.5f) * settings.boxSize.z};
                dir = {0, 1, 0};
                break;
            case ParticleShape::Circle: {
                const float a = RandRange(0, 6.2831853f);
                dir = {std::cos(a), 0, std::sin(a)};
                pos = dir * (settings.shapeRadius * std::sqrt(Rand01()));
                break;
            }
        }
        Vector3 vel = dir * RandRange(settings.speedMin, settings.speedMax);
        // World particles take the transform once, at birth; local ones stay in the emitter's
        // space.
        if (world && t) {
            pos = t->TransformPoint(pos);
            vel = t->TransformDirection(vel);
        }
        // One factor for all four channels keeps the colour on the straight blend between the two.
        const float k = Rand01();
        const Color c{settings.startColor.r + (settings.startColorAlt.r - settings.startColor.r) * k,
                      settings.startColor.g + (settings.startColorAlt.g - settings.startColor.g) * k,
                      settings.startColor.b + (settings.startColorAlt.b - settings.startColor.b) * k,
                      settings.startColor.a + (settings.startColorAlt.a - settings.startColor.a) * k};
        // The floor keeps lifetimes above zero even when the settings give zero or less.
        particles_.Push(pos, vel, std::max(0.001f, RandRange(settings.lifetimeMin, settings.lifetimeMax)),
                        RandRange(settings.sizeMin, settings.sizeMax), c);
    }
}

void ParticleSystem::Step(float dt) {
    // Emission.
    if (playing_ && emitting_) {
        // The step that uses up the delay emits nothing itself; emission begins with the next one.
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
        } else {
            time_ += dt;
            // Bursts must be sorted by time, since the loop stops at the first one not yet due. A
            // long step can fire several.
            for (; nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= time_; ++nextBurst_)
                Spawn(settings.bursts[nextBurst_].count);
            // Carries the fraction between steps: at rate 10 and dt 0.016 each adds 0.16, so the
            // seventh reaches 1.12, spawns one and keeps 0.12.
            emitCarry_ += settings.rateOverTime * dt;
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Spawn(n);
            if (time_ >= settings.duration) {
                if (settings.looping) {
                    // Keeps the overshoot so cycles do not drift: 2.01 in a duration of 2 becomes
                    // 0.01. The floor avoids a remainder by zero, which would be NaN.
                    time_ = std::fmod(time_, std::max(settings.duration, 1e-3f));
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    // Simulation.
    const Vector3 gravity{0, -9.81f * settings.gravityModifier, 0};
    // Held at zero so that a long step with strong drag stops a particle instead of reversing it.
    const float dragFactor = std::max(0.f, 1.f - settings.drag * dt);
    // No increment here: RemoveAt moves the last particle into slot i, and it must be handled in
    // this pass too. Particles spawned above are also aged and moved by this step.
    for (std::size_t i = 0; i < particles_.count();) {
        float& age = particles_.age[i];
        age += dt;
        if (age >= particles_.lifetime[i]) {
            particles_.RemoveAt(i);
            continue;
        }
        Vector3& v = particles_.velocity[i];
        v = (v + gravity * dt) * dragFactor;
        particles_.position[i] += v * dt;
        const float life = age / particles_.lifetime[i];
        if (settings.sizeOverLifetimeOn) particles_.size[i] = particles_.startSize[i] * settings.sizeOverLifetime.Evaluate(life);
        if (settings.colorOverLifetimeOn) {
            const Color& s = particles_.startColor[i];
            const Color& e = settings.endColor;
            particles_.color[i] = {s.r + (e.r - s.r) * life, s.g + (e.g - s.g) * life, s.b + (e.b - s.b) * life,
                                   s.a + (e.a - s.a) * life};
        }
        ++i;
    }
    // A finished one-shot with no particles left stops by itself.
    if (playing_ && !emitting_ && particles_.count() == 0) playing_ = false;
}

void ParticleWorld::Register(ParticleSystem* system) {
    // A second entry would step the system twice a frame.
    for (const auto& r : systems_)
        if (r.get() == system) return;
    systems_.emplace_back(system);
}

void ParticleWorld::Unregister(ParticleSystem* system) {
    std::erase_if(systems_, [system](const Ref<ParticleSystem>& r) { return r.get() == system || !r; });
}

std::vector<ParticleSystem*> ParticleWorld::Active() const {
    std::vector<ParticleSystem*> out;
    for (const auto& r : systems_)
        if (ParticleSystem* s = r.get(); s && s->isActiveAndEnabled() && !s->pendingDestroyed()) out.push_back(s);
    return out;
}

void ParticleWorld::OnUpdate(float dt) {
    const float unscaled = Time::unscaledDeltaTime();
    bool dead = false;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* s = systems_[i].get();
        if (!s) {
            // Erasing here would shift the next system into this slot and skip it, so dead entries
            // go after the loop.
            dead = true;
            continue;
        }
        // Systems that are not playing are still stepped, so what is left after Stop or Emit can
        // live out its time.
        if (s->paused_ || !s->isActiveAndEnabled()) continue;
        s->Step(s->settings.useUnscaledTime ? unscaled : dt);
    }
    if (dead) std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

}  // namespace engine
