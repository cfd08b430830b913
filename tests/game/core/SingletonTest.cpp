#include <gtest/gtest.h>

#include "game/core/Singleton.h"
#include "tests/game/core/CoreFixture.h"

namespace MyLib {
class Manager : public Singleton<Manager> {};
}  // namespace MyLib

namespace {

using fifteen::testing::CoreFixture;
using MyLib::Manager;

class SingletonTest : public CoreFixture {};

TEST_F(SingletonTest, DuplicateInALaterSceneRemovesItselfAndNamesItsType) {
    LoadScene([](engine::Scene& s) { engine::GameObject::Create("First", s)->AddComponent<Manager>(); });
    Manager* first = Manager::I();
    ASSERT_NE(first, nullptr);
    LoadScene([](engine::Scene& s) { engine::GameObject::Create("Copy", s)->AddComponent<Manager>(); });
    Step();
    EXPECT_EQ(Manager::I(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Instance of <MyLib.Manager> already exist, so destroy it!"));
}

TEST_F(SingletonTest, FoundThroughIBeforeItsCreationStepStillSurvivesSceneLoads) {
    Manager* early = nullptr;
    LoadScene([&](engine::Scene& s) {
        engine::GameObject::Create("Manager", s)->AddComponent<Manager>();
        early = Manager::I();  // before the manager's creation step has run
    });
    Manager* manager = Manager::I();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(early, manager);
    LoadScene([](engine::Scene&) {});
    Step();
    EXPECT_EQ(Manager::I(), manager);
    EXPECT_TRUE(manager->gameObject()->scene()->isPersistent());
}

TEST_F(SingletonTest, PerSceneManagerIsReplacedByTheNextScenes) {
    auto build = [](engine::Scene& s) {
        engine::GameObject::Create("Manager", s)->AddComponent<Manager>()->m_IsNeedDestroy = true;
    };
    LoadScene(build);
    const engine::Ref<Manager> old = Manager::I();
    LoadScene(build);
    Step();
    ASSERT_NE(Manager::I(), nullptr);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_NE(Manager::I()->id(), old.id());
    EXPECT_FALSE(log().Contains("already exist"));
}

TEST_F(SingletonTest, NoInstanceReadsNull) {
    LoadScene([](engine::Scene&) {});
    EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
