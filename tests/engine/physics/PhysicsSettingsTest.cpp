/*
 * Checks which physics settings survive a scene load. One registered builder changes layer names,
 * ignored layer pairs, gravity and the time scale; later loads then show that a single load puts
 * the physics settings back before its builder runs, while an additive load leaves them alone. The
 * time scale is not reset by either kind of load, so the tests have to manage it themselves.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::Layers;
using engine::LoadSceneMode;
using engine::SceneManager;
using engine::SceneTable;

constexpr int kLayer = 20;

// What a mini-game's builder may do to the physics world.
void ChangeSettings(engine::Scene&) {
    Layers::SetName(kLayer, "Contestant");
    engine::Physics::world().IgnoreLayerCollision(kLayer, kLayer);
    engine::Physics::world().IgnoreLayerCollision(3, 7);
    engine::Physics::world().SetGravity({0, -20, 0});
    engine::Time::SetTimeScale(0.5f);
}

class PhysicsSettingsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        SceneTable::RegisterNamed("Changes", ChangeSettings);
        // Taken inside the builder, since a reset that came only after building would look right
        // from outside.
        SceneTable::RegisterNamed("Plain", [this](engine::Scene&) { seenWhileBuilding = Snapshot(); });
        SceneTable::RegisterNamed("Extra", [](engine::Scene&) {});
    }
    void TearDown() override {
        // Scene loads leave the time scale alone, so the 0.5 set by the builder is undone here.
        engine::Time::SetTimeScale(1);
        PhysicsTest::TearDown();
    }

    struct Settings {
        bool contestantsCollide, threeSevenCollide;
        float gravityY;
        std::string name;
    };
    Settings Snapshot() {
        return {world().LayersCollide(kLayer, kLayer), world().LayersCollide(3, 7), world().gravity().y,
                Layers::LayerToName(kLayer)};
    }
    Settings seenWhileBuilding{};
};

TEST_F(PhysicsSettingsTest, ASingleLoadBuildsOnTheDefaultsAndAnAdditiveLoadKeepsWhatIsSet) {
    SceneManager::LoadScene("Changes");
    EXPECT_FALSE(Snapshot().contestantsCollide);
    EXPECT_EQ(Layers::NameToLayer("Contestant"), kLayer);

    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_FALSE(Snapshot().contestantsCollide);
    EXPECT_FLOAT_EQ(Snapshot().gravityY, -20);
    EXPECT_EQ(Snapshot().name, "Contestant");

    SceneManager::LoadScene("Plain");
    // Both moments must show defaults: during the build and after the load.
    for (const Settings& s : {seenWhileBuilding, Snapshot()}) {
        EXPECT_TRUE(s.contestantsCollide);
        EXPECT_TRUE(s.threeSevenCollide);
        EXPECT_FLOAT_EQ(s.gravityY, engine::PhysicsWorld::kDefaultGravity.y);
        EXPECT_EQ(s.name, "");
    }
    EXPECT_EQ(Layers::NameToLayer("Contestant"), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    // The time scale is the game's own.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(PhysicsSettingsTest, BodiesOfTheNewSceneFallWithTheDefaultGravity) {
    SceneManager::LoadScene("Changes");
    // Ball and Body are static, so this lambda can call them without capturing the fixture.
    SceneTable::RegisterNamed("Drop", [](engine::Scene&) { Body(Ball("ball", {0, 10, 0})); });
    SceneManager::LoadScene("Drop");
    engine::Rigidbody* rb = engine::Object::FindObjectOfType<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    // The 0.5 left by the first scene would halve the simulated time and with it the expected
    // speed.
    engine::Time::SetTimeScale(1);
    // One second of fall gives about -9.81 m/s; the first scene's gravity would give about -20.
    Step(50);  // one second
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.3f);
}

}  // namespace
}  // namespace fifteen::testing
