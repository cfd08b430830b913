/*
 * Loads two scenes in a row, one foggy and one clear, and checks that the second sets its whole
 * lighting state afresh, although the render settings are static and outlive a scene.
 */
#include <gtest/gtest.h>

#include "engine/mesh/Light.h"
#include "engine/mesh/RenderSettings.h"
#include "game/core/scenes/SceneProps.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {
namespace {

using engine::RenderSettings;

class SceneLightTest : public CoreFixture {
protected:
    // The settings are shared by the whole process, so they are reset here to keep fog out of
    // later tests.
    void TearDown() override {
        RenderSettings::Reset();
        CoreFixture::TearDown();
    }
};

// A room without fog after a foggy track: the track's air must not linger in the room.
TEST_F(SceneLightTest, ASceneWithClearAirKeepsNothingOfTheFoggySceneBefore) {
    LoadScene([](engine::Scene& scene) {
        SceneProps::Light(scene, {.ambient = engine::Color(0.2f, 0.3f, 0.4f, 1.f),
                                  .fog = SceneProps::Fog{engine::Color(0.1f, 0.1f, 0.1f, 1.f), 5.f, 9.f},
                                  .shadowDistance = 12.f,
                                  .sunEuler = {40, 10, 0},
                                  .sunIntensity = 0.5f});
    });
    ASSERT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 9.f);

    LoadScene([](engine::Scene& scene) {
        // Fog and shadow distance are left out on purpose: they must fall back to no fog and 40,
        // not keep the 9 and 12 of the scene before.
        SceneProps::Light(scene, {.ambient = engine::Color(0.6f, 0.6f, 0.6f, 1.f),
                                  .sunEuler = {58, -30, 0},
                                  .sunIntensity = 0.7f});
    });
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::shadowDistance, 40.f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight.r, 0.6f);
    const auto lights = engine::Object::FindObjectsOfType<engine::Light>();
    // A count of one also shows that the first scene's light went away with it.
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_FLOAT_EQ(lights[0]->intensity, 0.7f);
    EXPECT_NEAR(lights[0]->transform()->eulerAngles().x, 58.f, 1e-3f);
}

}  // namespace
}  // namespace fifteen::testing
