#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Pcg32.h"

namespace engine {

enum class ParticleSpace { Local, World };
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Circle };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

// What a particle system emits and how its particles live. Plain data, set in builders and presets.
struct ParticleSettings {
    float duration = 5;
    bool looping = true;
    bool prewarm = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float startDelay = 0;
    float lifetimeMin = 5, lifetimeMax = 5;
    float speedMin = 5, speedMax = 5;
    float sizeMin = 1, sizeMax = 1;
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle picks a colour between the two
    float gravityModifier = 0;
    float drag = 0;  // fraction of velocity lost per second
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float coneAngle = 25;  // degrees
    Vector3 boxSize{1, 1, 1};
    bool sizeOverLifetimeOn = false;
    AnimationCurve sizeOverLifetime;  // multiplier, over normalised age
    bool colorOverLifetimeOn = false;
    Color endColor = Color::White();  // colour at the end of life, blended from the start colour
};

// Particles in structure-of-arrays form; the renderer reads these arrays to draw.
struct ParticleBuffer {
    std::vector<Vector3> position;
    std::vector<Vector3> velocity;
    std::vector<float> age;
    std::vector<float> lifetime;
    std::vector<float> startSize;
    std::vector<float> size;
    std::vector<Color> startColor;
    std::vector<Color> color;
    std::size_t count() const { return age.size(); }
    void Reserve(std::size_t n);
    void Push(const Vector3& p, const Vector3& v, float life, float sz, const Color& c);
    void RemoveAt(std::size_t i);  // swap with the last
    void Clear();
};

// A CPU particle emitter. Simulated by the particle service once per frame after Update.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    ParticleSettings settings;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    void Emit(int count);
    // Advances the simulation (prewarm, tests); Simulate(0) does nothing.
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing, or particles remain.
    bool IsRunning() const { return playing_ || particles_.count() > 0; }
    std::size_t particleCount() const { return particles_.count(); }
    const ParticleBuffer& particles() const { return particles_; }
    float time() const { return time_; }
    void SetSeed(std::uint64_t seed) { rng_.Seed(seed); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;
    void Step(float dt);
    void Spawn(int count);
    float Rand01() { return static_cast<float>(rng_.Next() >> 8) * (1.f / 16777216.f); }
    float RandRange(float a, float b) { return a + (b - a) * Rand01(); }

    ParticleBuffer particles_;
    Pcg32 rng_;
    float time_ = 0;          // time within the current cycle
    float delayLeft_ = 0;
    float emitCarry_ = 0;     // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
};

}  // namespace engine
