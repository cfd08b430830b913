/*
 * Plays the knife arena by steering with a simulated finger and checks wins, time-outs, revives,
 * deaths in mid-stab and the choice of target. ChaseFor steers toward the nearest opponent and
 * stops as soon as the play ends, so its seconds are an upper limit. The targeting test places
 * opponents by hand instead, and the record checks need no scene at all.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "game/core/Static.h"
#include "game/minigames/game09_counteract/BoosterMoreTime.h"
#include "game/minigames/game09_counteract/CounteractTuning.h"
#include "tests/game/game09_counteract/CounteractFixture.h"

namespace {

using fifteen::testing::CounteractFixture;

class CounteractPlayTest : public CounteractFixture {};

TEST_F(CounteractPlayTest, SteeringIntoTheOpponentsWinsAndMovesBothClimbAndArenaOn) {
    BootAndStart();
    EXPECT_EQ(Control().MyPanelInGame()->_tmpProgressValue->text,
              "0/" + std::to_string(Control()._gameLevel.Goal));
    ChaseFor(40);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_GT(Control()._gameLevel.Time - Control()._timePlay, 3.f);
    EXPECT_EQ(engine::Prefs::GetInt(Game9::kLevelKey), 1);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

TEST_F(CounteractPlayTest, StandingStillRunsOutOfTimeAndTheOfferHoldsEverything) {
    BootAndStart();
    // No finger touches the stick, so the countdown runs out well within the 60 s limit.
    RunUntil([this] { return revive->shows > 0; }, 60);
    ASSERT_EQ(revive->shows, 1);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(Control().MyPanelInGame()->_tmpTimeCounter->text, "00:00");
    // Compared with itself later rather than with zero, so opponents killed before the time-out do
    // not matter.
    const int kills = Control()._currentEnemyDie;
    StepSeconds(5);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Control()._currentEnemyDie, kills) << "no opponent dies while the offer is open";
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(engine::Prefs::GetInt(Game9::kLevelKey), 0);
}

TEST_F(CounteractPlayTest, AReviveGivesTenMoreSecondsAndThePlayCanStillBeWon) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 60);
    ASSERT_EQ(revive->shows, 1);
    // Read before Accept, because the revive raises the level's own Time instead of winding
    // _timePlay back.
    const float time = Control()._gameLevel.Time;
    revive->Accept();
    Step();
    EXPECT_FLOAT_EQ(Control()._gameLevel.Time, time + 10.f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_TRUE(Player()._isActive);
    ChaseFor(12);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

TEST_F(CounteractPlayTest, APlayerKilledMidStabKillsNobodyAndDiesOnce) {
    BootAndStart();
    // During a stab the player is inactive while _isCanShoot is still set; the wait ends on that
    // moment.
    RunUntil([] { return !Player()._isActive && Player()._isCanShoot; }, 20);
    ASSERT_FALSE(Player()._isActive) << "a stab under way";
    const int kills = Control()._currentEnemyDie;
    Player().Die();
    // Counted after the first death, so any sound of that one is already included.
    const int shots = Plays("Fx_M4Gun");
    Player().Die();
    EXPECT_EQ(Plays("Fx_M4Gun"), shots) << "a dead player dies no second time";
    // Gives the interrupted stab time to finish; it must neither score a kill nor make the player
    // active again.
    StepSeconds(1);
    EXPECT_EQ(Control()._currentEnemyDie, kills);
    EXPECT_FALSE(Player()._isActive);
}

TEST_F(CounteractPlayTest, ThePlayerStabsTheOldestOpponentInReachAndTheArrowThenearest) {
    Boot();
    auto& enemies = Control()._enemyHandle->_enemies;
    ASSERT_GE(enemies.size(), 3u);
    const engine::Vector3 at = Player().transform()->position();
    // The first in the list stands farther off, at 1.1 against 0.5, yet both are in reach. The
    // attack search takes the first match in list order, while the nearest search compares
    // distances.
    enemies[0]->transform()->SetPosition(at + engine::Vector3{1.1f, 0, 0});
    enemies[1]->transform()->SetPosition(at + engine::Vector3{0.5f, 0, 0});
    // The rest are moved far away so that they cannot be picked by either search.
    for (std::size_t i = 2; i < enemies.size(); ++i) enemies[i]->transform()->SetPosition({50, 0, 50});
    EXPECT_EQ(Control().GetEnemyInRangle(at, Player()._rangleAttack), enemies[0].get());
    EXPECT_EQ(Control().GetEnemyNearest(at), enemies[1].get());
    // The nearest search passes over inactive opponents, so the farther one is now the answer.
    enemies[1]->_isActive = false;
    EXPECT_EQ(Control().GetEnemyNearest(at), enemies[0].get());
}

TEST_F(CounteractPlayTest, TheTimeBoosterStartsTheCountdownTenSecondsLater) {
    Boot();
    const float time = Control()._gameLevel.Time;
    // Activating the booster starts the play by itself, without a tap on START.
    engine::Object::FindObjectOfType<Game9::BoosterMoreTime>()->Active();
    Step();
    ASSERT_TRUE(Playing());
    EXPECT_FLOAT_EQ(Control()._gameLevel.Time, time + 10.f);
}

TEST(CounteractLevelsTest, TheBuilderRefusesUnusableRecords) {
    EXPECT_EQ(Game9::CheckLevels(Game9::CounteractTuning::Levels()), "");
    EXPECT_NE(Game9::CheckLevels({}).find("no level records"), std::string::npos);
    // Ten opponents but a goal of 0; the next record has a goal of 3 and nobody to fight.
    EXPECT_NE(Game9::CheckLevels({{10, 0, 30.f}}).find("goal below 1"), std::string::npos);
    EXPECT_NE(Game9::CheckLevels({{0, 3, 30.f}}).find("no opponents"), std::string::npos);
}

}  // namespace
