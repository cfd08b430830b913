/*
 * Renders the registered showcase scene, counts the characters, guards and coffin room in it, and
 * saves a picture. The picture is not compared with a reference: more than 40 distinct colours is
 * taken as proof that something was drawn.
 */
#include <gtest/gtest.h>

#include "engine/mesh/RenderSettings.h"
#include "game/shell/tukkan/TukkanBuilder.h"
#include "game/shell/tukkan/TukkanShowcaseScene.h"
#include "tests/game/shell/CharacterFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace fifteen::testing {
namespace {

class TukkanScreenshotTest : public CharacterFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // A skip leaves out the test body, but googletest still calls TearDown.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        // Rendering is released before the character fixture, the reverse of the order in SetUp.
        TearDownRender();
        CharacterFixture::TearDown();
    }
};

TEST_F(TukkanScreenshotTest, TheShowcaseHoldsSuitedPlayersGuardsAndTheCoffinRoom) {
    Tukkan::RegisterShowcaseScene();
    ASSERT_TRUE(engine::SceneManager::LoadScene(Tukkan::kShowcaseSceneName));
    StepSeconds(1.5);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Tukkan::Character>().size(), 10u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Tukkan::Soldier>().size(), 8u);
    ASSERT_NE(engine::Object::FindObjectOfType<Tukkan::CoffinRoom>(), nullptr);
    EXPECT_GT(DistinctColours(), 40) << "the showcase looks blank";
    EXPECT_FALSE(Save("tukkan-showcase").empty());
}

}  // namespace
}  // namespace fifteen::testing
