/*
 * Runs single particle systems for set times and compares particle counts, positions and
 * velocities with values worked out from their settings. Make creates a system, hands it its
 * settings and starts it; Steady supplies settings with a constant rate and one fixed lifetime, so
 * that the counts can be predicted. Other tests cover stopping, pausing, the time scale, copying,
 * and the list of systems kept by ParticleWorld.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public fifteen::testing::EngineFixture {
protected:
    // The settings are stored as a copy before Play, so a test may change its own struct
    // afterwards and use it for a second system without touching the first.
    ParticleSystem* Make(const ParticleSettings& s) {
        auto* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->settings = s;
        ps->Play();
        return ps;
    }
    // Equal lifetime limits take the chance out of when particles die, and a duration of 100
    // seconds outlasts the tests, so emission does not end by itself.
    static ParticleSettings Steady(float rate, float life) {
        ParticleSettings s;
        s.rateOverTime = rate;
        s.lifetimeMin = s.lifetimeMax = life;
        s.duration = 100;
        return s;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, RateEmitsThatManyPerSecondAndParticlesDieAtTheirLifetime) {
    ParticleSystem* ps = Make(Steady(30, 0.5f));
    StepSeconds(0.25);
    // 30 a second for a quarter of a second makes 7.5, and none has reached 0.5 seconds yet. The
    // tolerance of 1 covers whole particles and step timing.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 7.5, 1.0);
    StepSeconds(1.0);
    // Steady state: rate times lifetime.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 15.0, 1.0);
}

TEST_F(ParticleSystemTest, BurstOneShotEmitsOnceAndStopsWhenEmpty) {
    ParticleSettings s = ParticlePresets::Sparks();
    ParticleSystem* ps = Make(s);
    Step();
    EXPECT_EQ(ps->particleCount(), 30u);
    // The extra tenth of a second lets the last particles die. The system must then stop by
    // itself, as nothing here calls Stop.
    StepSeconds(s.duration + 0.1);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    // The rate would give 1000 particles in the second, and a lifetime of 10 means none die, so
    // the count stays at the cap.
    ParticleSettings s = Steady(1000, 10);
    s.maxParticles = 50;
    ParticleSystem* ps = Make(s);
    StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 50u);
}

TEST_F(ParticleSystemTest, StopKeepsParticlesUnlessAskedToClear) {
    ParticleSystem* ps = Make(Steady(60, 5));
    StepSeconds(0.5);
    const auto before = ps->particleCount();
    ps->Stop();
    StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), before);  // no new ones, none dead yet
    ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayResumes) {
    ParticleSettings s = Steady(20, 5);
    s.speedMin = s.speedMax = 2;
    ParticleSystem* ps = Make(s);
    StepSeconds(0.5);
    ps->Pause();
    const auto count = ps->particleCount();
    // The speed of 2 makes this telling: a particle that was not frozen would be about one unit
    // further on after the half second.
    const Vector3 p = ps->particles().position[0];
    StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->particles().position[0], p);
    ps->Play();
    StepSeconds(0.2);
    EXPECT_GT(ps->particleCount(), count);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSettings s = Steady(0, 5);
    // With no rate, no starting speed and a point shape, the single particle from Emit owes its
    // velocity to gravity alone: 9.81 after one second.
    s.speedMin = s.speedMax = 0;
    s.gravityModifier = 1;
    s.shape = ParticleShape::Point;
    ParticleSystem* ps = Make(s);
    ps->Emit(1);
    StepSeconds(1.0);
    ASSERT_EQ(ps->particleCount(), 1u);
    EXPECT_NEAR(ps->particles().velocity[0].y, -9.81f, 0.2f);
}

TEST_F(ParticleSystemTest, TimeScaleZeroStopsScaledSystemsButNotUnscaledOnes) {
    ParticleSettings s = Steady(60, 5);
    ParticleSystem* scaled = Make(s);
    s.useUnscaledTime = true;
    ParticleSystem* unscaled = Make(s);
    Time::SetTimeScale(0);
    StepSeconds(0.5);
    // Both systems would hold about 30 particles after half a second at 60 a second; with time
    // stopped, only the one on unscaled time gets there.
    EXPECT_EQ(scaled->particleCount(), 0u);
    EXPECT_GT(unscaled->particleCount(), 20u);
}

TEST_F(ParticleSystemTest, DestroyedSystemLeavesTheWorld) {
    ParticleSystem* ps = Make(Steady(60, 5));
    Step();
    auto& world = engine().Service<ParticleWorld>();
    EXPECT_EQ(world.systemCount(), 1u);
    Object::Destroy(ps->gameObject());
    // Destroy is not immediate, so the count is read after steps have gone by.
    Step(2);
    EXPECT_EQ(world.systemCount(), 0u);
}

TEST_F(ParticleSystemTest, InstantiatedCopyStartsEmptyAndPlaysOnEnable) {
    ParticleSystem* ps = Make(Steady(60, 5));
    StepSeconds(0.5);
    ASSERT_GT(ps->particleCount(), 0u);
    GameObject* copy = Object::Instantiate(*ps->gameObject());
    auto* cps = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(cps, nullptr);
    // The copy is looked at before any step: it takes over no live particles, yet is already
    // playing without a call to Play.
    EXPECT_EQ(cps->particleCount(), 0u);
    EXPECT_TRUE(cps->isPlaying());
}
