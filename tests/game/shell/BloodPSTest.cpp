/*
 * Checks when and where the blood splash plays, and what becomes of its delayed steps if the
 * effect or the body goes away. Build makes a fresh scene with both objects, and the tests then
 * step time to just before or just after each delay.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticlePresets.h"
#include "game/shell/components/BloodPS.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class BloodPSTest : public fifteen::testing::EngineFixture {
protected:
    // May be called again within a test: it loads a new scene and points both fields at the new
    // objects. Play on awake is off, so a playing system can only be the result of a call on the
    // effect.
    void Build() {
        LoadScene([&](engine::Scene& s) {
            auto* effect = engine::GameObject::Create("Blood", s);
            auto* ps =
                engine::GameObject::Create("PS", effect->transform())->AddComponent<engine::ParticleSystem>();
            ps->settings = engine::ParticlePresets::BloodSplash();
            ps->settings.playOnAwake = false;
            blood = effect->AddComponent<BloodPS>();
            body = engine::GameObject::Create("Body", s)->transform();
            body->SetPosition({2, 3, -4});
        });
    }
    engine::ParticleSystem* System() { return blood->ps.get(); }

    BloodPS* blood = nullptr;
    engine::Transform* body = nullptr;
};

TEST_F(BloodPSTest, ShowPlacesTheSplashUnderTheBodyAfterARealTimeDelay) {
    Build();
    // At scale 0 game time stands still, so only a delay counted in real time can end. The checks
    // fall at 0.45 and 0.55 seconds, on either side of the 0.5 delay.
    engine::Time::SetTimeScale(0);
    blood->Show(body, 0.5f);
    StepSeconds(0.45);
    EXPECT_FALSE(System()->isPlaying());
    StepSeconds(0.1);
    EXPECT_TRUE(System()->isPlaying());
    const Vector3 at = blood->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, BloodPS::kGroundHeight);
    EXPECT_FLOAT_EQ(at.z, -4);
    engine::Time::SetTimeScale(1);
}

TEST_F(BloodPSTest, ShowAndPausePlaysAtItsHeightThenFreezes) {
    Build();
    blood->ShowAndPause(body, 0.2f, 0.3f, 0.4f);
    StepSeconds(0.25);
    EXPECT_TRUE(System()->isPlaying());
    EXPECT_FLOAT_EQ(blood->transform()->position().y, 0.3f);
    // The splash starts at 0.2 and freezes 0.4 later, at 0.6; this step ends at 0.7.
    StepSeconds(0.45);
    EXPECT_TRUE(System()->isPaused());
}

TEST_F(BloodPSTest, StopBeforeTheDelayDoesNotCancelTheSplash) {
    Build();
    blood->ShowAndPause(body, 0.3f, 0.01f, 1.f);
    StepSeconds(0.1);
    // Stop comes at 0.1, before the start at 0.3. The pending start survives it, so the splash is
    // playing by 0.4.
    blood->Stop();
    EXPECT_FALSE(System()->isPlaying());
    StepSeconds(0.3);
    EXPECT_TRUE(System()->isPlaying());
}

TEST_F(BloodPSTest, DelayedStepsDieWithTheEffectAndSkipAGoneBody) {
    Build();
    blood->Show(body, 0.3f);
    engine::Object::Destroy(body->gameObject());
    StepSeconds(0.5);
    EXPECT_FALSE(System()->isPlaying());

    Build();
    blood->ShowAndPause(body, 0.3f, 0.01f, 0.2f);
    // From here the effect pointer must not be used. The test waits past both delays and looks
    // only at the error count.
    engine::Object::Destroy(blood->gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(errorCount(), 0);
}

}  // namespace
