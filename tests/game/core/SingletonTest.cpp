/*
 * Checks the lifetime rules of a singleton component: which instance wins, when it outlives its
 * scene, and what a lookup gives when there is none. The tests place managers in small scenes,
 * load another scene and compare what the lookup returns. Two of them look the manager up before
 * its own creation step, which must not cost it its persistence.
 */
#include <gtest/gtest.h>

#include "game/core/Singleton.h"
#include "tests/game/core/CoreFixture.h"

namespace MyLib {
// Declared in a named namespace so that the logged type name has a qualifier to show.
class Manager : public Singleton<Manager> {};
}  // namespace MyLib

namespace {

using fifteen::testing::CoreFixture;
using MyLib::Manager;

class SingletonTest : public CoreFixture {
protected:
    // The manager that I() registered before its own creation step must still outlive the scene.
    void ExpectSurvivesTheNextLoad(Manager* early) {
        // A Ref reads null once its object is destroyed, so the comparison after the load fails if
        // the manager died with its scene.
        const engine::Ref<Manager> manager = Manager::I();
        ASSERT_NE(manager.get(), nullptr);
        EXPECT_EQ(early, manager.get());
        LoadScene([](engine::Scene&) {});
        Step();
        ASSERT_EQ(Manager::I(), manager.get());
        EXPECT_TRUE(manager->gameObject()->scene()->isPersistent());
    }
};

// Reaches the manager through I() in its own Awake, before the manager's creation step has run.
class EarlyReader : public engine::Behaviour {
public:
    Manager* seen = nullptr;
    void Awake() override { seen = Manager::I(); }
};

TEST_F(SingletonTest, DuplicateInALaterSceneRemovesItselfAndNamesItsType) {
    LoadScene([](engine::Scene& s) { engine::GameObject::Create("First", s)->AddComponent<Manager>(); });
    Manager* first = Manager::I();
    ASSERT_NE(first, nullptr);
    LoadScene([](engine::Scene& s) { engine::GameObject::Create("Copy", s)->AddComponent<Manager>(); });
    // Gives the copy's removal a frame to finish before the managers are counted.
    Step();
    EXPECT_EQ(Manager::I(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Instance of <MyLib.Manager> already exist, so destroy it!"));
}

TEST_F(SingletonTest, FoundFromABuilderBeforeItsCreationStepStillSurvivesSceneLoads) {
    Manager* early = nullptr;
    LoadScene([&](engine::Scene& s) {
        engine::GameObject::Create("Manager", s)->AddComponent<Manager>();
        early = Manager::I();
    });
    ExpectSurvivesTheNextLoad(early);
}

TEST_F(SingletonTest, FoundFromAnotherAwakeBeforeItsCreationStepStillSurvivesSceneLoads) {
    EarlyReader* reader = nullptr;
    LoadScene([&](engine::Scene& s) {
        // The reader is created ahead of the manager so that its Awake comes first and the lookup
        // is an early one.
        reader = engine::GameObject::Create("Reader", s)->AddComponent<EarlyReader>();
        engine::GameObject::Create("Manager", s)->AddComponent<Manager>();
    });
    ExpectSurvivesTheNextLoad(reader->seen);
}

TEST_F(SingletonTest, PerSceneManagerIsReplacedByTheNextScenes) {
    auto build = [](engine::Scene& s) {
        // The flag opts out of persistence, so this manager goes away with its scene.
        engine::GameObject::Create("Manager", s)->AddComponent<Manager>()->m_IsNeedDestroy = true;
    };
    LoadScene(build);
    const engine::Ref<Manager> old = Manager::I();
    LoadScene(build);
    Step();
    ASSERT_NE(Manager::I(), nullptr);
    EXPECT_EQ(old.get(), nullptr);
    // The old reference already reads null, so the ids are compared; the id can still be read
    // after the object is gone.
    EXPECT_NE(Manager::I()->id(), old.id());
    // The old manager must be gone before the new one claims the place, otherwise the new one
    // would be reported as a duplicate.
    EXPECT_FALSE(log().Contains("already exist"));
}

TEST_F(SingletonTest, NoInstanceReadsNull) {
    LoadScene([](engine::Scene&) {});
    // A lookup only searches; it does not create a manager on demand.
    EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
