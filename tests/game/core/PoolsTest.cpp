/*
 * Checks the pools that hand out ready copies of template objects, for effects and for general
 * objects. Each pool is a table of rows with a key, a template and a starting number of copies. A
 * request shows a free copy or, when none is free, makes one more and logs a warning, while hiding
 * a copy frees it for the next request. A key without a row gives null and an error. Effects can
 * also carry a time after which they hide.
 */
#include "game/core/pools/EffectManager.h"
#include "game/core/pools/EnumManager.h"
#include "game/core/pools/PoolManager.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {
namespace {

class PoolsTest : public CoreFixture {
protected:
    // An inactive template object.
    static engine::GameObject* Template(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Adds the manager to an inactive holder and activates it only after the rows are set, so the
    // pools are filled from the finished table. Activating it earlier would let the manager start
    // without its rows.
    static EffectManager* Effects(std::vector<EffectObject> rows) {
        auto* holder = engine::GameObject::Create("EffectManager");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<EffectManager>();
        manager->m_IsNeedDestroy = true;
        manager->_effects = std::move(rows);
        holder->SetActive(true);
        return manager;
    }
    // Adds 1 for each copy that is itself switched on, whatever the state of its parent.
    static int Shown(const std::vector<engine::GameObject*>& copies) {
        int n = 0;
        for (auto* c : copies) n += c->activeSelf();
        return n;
    }
};

TEST_F(PoolsTest, ABusyEffectPoolGrowsByOneWithAWarning) {
    EffectManager* effects = Effects({{"Eff_Win", TypeEffect::Eff_Win, Template("Confetti"), 2}});
    ASSERT_EQ(effects->Copies(TypeEffect::Eff_Win).size(), 2u);
    EXPECT_EQ(Shown(effects->Copies(TypeEffect::Eff_Win)), 0);
    engine::GameObject* first = effects->PlayEffect(TypeEffect::Eff_Win, {1, 2, 3}, 0);
    effects->PlayEffect(TypeEffect::Eff_Win, {0, 0, 0}, 0);
    EXPECT_FALSE(log().Contains("PLEASE ADD MORE POOL: "));
    // Both starting copies are in use, as a duration of 0 sets no timer, so this request has to
    // grow the pool. The new copy goes to the end of the list and under the manager, like a row's
    // own.
    engine::GameObject* third = effects->PlayEffect(TypeEffect::Eff_Win, {4, 5, 6}, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "PLEASE ADD MORE POOL: Eff_Win"));
    const auto copies = effects->Copies(TypeEffect::Eff_Win);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[2], third);
    EXPECT_EQ(third->transform()->parent(), effects->transform());
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(third->transform()->position(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(Shown(copies), 3);
}

TEST_F(PoolsTest, TimedEffectsHideAfterGameTimeAndAnEarlierTimerStillHidesACopyPlayedAgain) {
    EffectManager* effects = Effects({{"Eff_Collect_Coin", TypeEffect::Eff_Collect_Coin, Template("Sparks"), 1}});
    engine::GameObject* forever = effects->PlayEffect(TypeEffect::Eff_Collect_Coin, {}, 0);
    StepSeconds(5);
    // Still shown after 5 seconds, since a duration of 0 means until hidden by hand.
    EXPECT_TRUE(forever->activeSelf());
    effects->HideEffectOne(TypeEffect::Eff_Collect_Coin);

    engine::GameObject* copy = effects->PlayEffect(TypeEffect::Eff_Collect_Coin, {}, 1.0f);
    // With the time scale at 0, two real seconds use up none of the effect's 1.0 s, because the
    // timer counts game time.
    engine::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(copy->activeSelf());
    engine::Time::SetTimeScale(1);
    StepSeconds(0.5);
    effects->HideEffectAll();
    // Hiding frees the copy but does not stop its first timer, which has run for 0.5 s. After 0.6
    // s more it reaches 1.1 s, past its 1.0, and hides the copy although the new play asked for
    // 3.0 s.
    EXPECT_EQ(effects->PlayEffect(TypeEffect::Eff_Collect_Coin, {}, 3.0f), copy);
    StepSeconds(0.6);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolsTest, TheGameMasterHidesEveryEffectOfTheLevelBeforeAReload) {
    BootInto({2});
    EffectManager* effects = EffectManager::I();
    ASSERT_NE(effects, nullptr);
    // The manager belongs to the level's scene, so its copies go away with that scene.
    EXPECT_EQ(effects->gameObject()->scene(), engine::SceneManager::GetActiveScene());
    engine::GameObject* win = effects->PlayEffect(TypeEffect::Eff_Win, {}, 0);
    engine::GameObject* coin = effects->PlayEffect(TypeEffect::Eff_Collect_Coin, {}, 0);
    ASSERT_TRUE(win && coin);
    Master()->Reload();
    // Both effects were started with a duration of 0, so no timer could have hidden them; only the
    // reload can.
    EXPECT_FALSE(win->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(PoolsTest, AnUnlistedTypeIsAnErrorAndATypeWithNoCopiesGrowsFromItsTemplate) {
    engine::GameObject* chest = Template("Chest");
    EffectManager* effects = Effects({{"Eff_Collect_Chest", TypeEffect::Eff_Collect_Chest, chest, 0}});
    EXPECT_EQ(effects->PlayEffect(TypeEffect::Eff_Foot_Player, {}, 0), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Eff_Foot_Player has no row"));
    engine::GameObject* grown = effects->PlayEffect(TypeEffect::Eff_Collect_Chest, {0, 1, 0}, 0);
    ASSERT_NE(grown, nullptr);
    // The result must be a copy and not the template, and it must be active even though the
    // template is inactive. A row that starts with 0 copies is therefore usable, at the price of a
    // warning.
    EXPECT_NE(grown, chest);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_TRUE(log().Contains("PLEASE ADD MORE POOL: Eff_Collect_Chest"));
}

TEST_F(PoolsTest, ObjectPoolsHandOutFreeCopiesByKeyAndTheFirstRowOfAKeyWins) {
    auto* holder = engine::GameObject::Create("PoolManager");
    holder->SetActive(false);
    auto* pools = holder->AddComponent<PoolManager>();
    engine::GameObject* crate = Template("Crate");
    engine::GameObject* barrel = Template("Barrel");
    // Two rows share key 7. The first one wins, so the pool holds 2 crates and the barrel row is
    // never handed out.
    pools->_poolObjects = {{"7", static_cast<TypePool>(7), 2, crate, {}}, {"7", static_cast<TypePool>(7), 1, barrel, {}}};
    holder->SetActive(true);
    ASSERT_EQ(pools->Row(static_cast<TypePool>(7))->objectPool.get(), crate);
    EXPECT_EQ(pools->Row(static_cast<TypePool>(7))->lstObjectWasPool.size(), 2u);

    const engine::Quaternion turned = engine::Quaternion(glm::vec3(0, glm::radians(90.f), 0));
    engine::GameObject* a = pools->GetObjectByType(static_cast<TypePool>(7), {1, 0, 0}, turned);
    pools->GetObjectByType(static_cast<TypePool>(7), {}, {});
    EXPECT_FALSE(log().Contains("INIT POOL INSTACE"));
    // The third request finds both crates in use and grows the list from 2 to 3.
    pools->GetObjectByType(static_cast<TypePool>(7), {}, {});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "INIT POOL INSTACE = 7"));
    EXPECT_EQ(pools->Row(static_cast<TypePool>(7))->lstObjectWasPool.size(), 3u);
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 0, 0));
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90, 0.01);

    pools->HideAllPool();
    // After everything is hidden, the search starts again from the front of the list and returns
    // the first copy.
    EXPECT_EQ(pools->GetObjectByType(static_cast<TypePool>(7), {}, {}), a);
    EXPECT_EQ(pools->GetObjectByType(static_cast<TypePool>(3), {}, {}), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "key 3 has no row"));

    EXPECT_EQ(EnumManager::ConvertToPool("12"), static_cast<TypePool>(12));
    EXPECT_FALSE(EnumManager::ConvertToPool("twelve"));
    // The whole text must be a number: "12a" is refused and not read as 12.
    EXPECT_FALSE(EnumManager::ConvertToPool("12a"));
}

}  // namespace
}  // namespace fifteen::testing
