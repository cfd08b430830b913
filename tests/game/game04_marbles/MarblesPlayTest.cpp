/*
 * Plays whole sets the way a player does and checks the outcome: counts, camera stations, revive
 * offer, boosters and how a swipe is read. A swipe throws the player's ball, the bot answers, and
 * after the last throw the balls in the hole decide between a win and the revive offer. PlaySet
 * drives this loop and returns once the play has ended or an offer has opened. The bot's throws
 * come from the seeded random generator, so changing the seed or the number of random draws before
 * a set can change its score.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/data/Prefs.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game04_marbles/BoosterDirectionBall.h"
#include "game/minigames/game04_marbles/BoosterDirectionBallInGame.h"
#include "game/minigames/game04_marbles/CameraControl.h"
#include "game/minigames/game04_marbles/EnemyController.h"
#include "tests/game/game04_marbles/MarblesFixture.h"

namespace {

using fifteen::testing::MarblesFixture;
using Game4::Game4Control;
using CamType = Game4::Game4Control::CameraPosType;

class MarblesPlayTest : public MarblesFixture {
protected:
    // The enum value is the index into camPositions, so the two must keep the same order.
    static bool StationLive(CamType type) {
        return Control().camPositions[static_cast<std::size_t>(type)]->activeSelf();
    }
    static Game4::UIProgressCountBall& Mine() { return *Control().MyPanelInGame()->UIProgressCountBall(); }
    static Game4::UIProgressCountBall& Theirs() {
        return *Control().MyPanelInGame()->UIProgressCountBallEnemy();
    }
    // Looks at dots 0 to 3, four being the most a side gets, with a booster. Each true adds 1.
    static int DotsShown(const Game4::UIProgressCountBall& c) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += c.IsShown(i);
        return n;
    }
    // A marked dot is a ball still to be thrown, so this falls from 3 to 0 over a plain set.
    static int BallsToThrow(const Game4::UIProgressCountBall& c) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += c.IsMarked(i);
        return n;
    }
};

TEST_F(MarblesPlayTest, FirmStraightSwipesWinWithMoreBallsInTheHole) {
    Boot();
    EXPECT_TRUE(StationLive(CamType::Start));
    TapStart();
    EXPECT_TRUE(StationLive(CamType::Play));
    EXPECT_EQ(DotsShown(Mine()), 3);
    EXPECT_EQ(BallsToThrow(Theirs()), 3);

    // Returns only when the last balls have settled the result, so the state can be read straight
    // away.
    PlaySet([](int) { return kFirmSwipe; }, 3);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_GT(Control().PlayerBallInGoal, Control().EnemyBallInGoal);
    EXPECT_EQ(Mine()._scoreText->text, std::to_string(Control().PlayerBallInGoal));
    EXPECT_EQ(Theirs()._scoreText->text, std::to_string(Control().EnemyBallInGoal));
    EXPECT_EQ(BallsToThrow(Mine()), 0);
    EXPECT_EQ(BallsToThrow(Theirs()), 0);
    // The counter had no stored value before, so the first win brings it to 1.
    EXPECT_EQ(engine::Prefs::GetInt(Game4Control::kLevelKey), 1);
    EXPECT_TRUE(StationLive(CamType::Win));
    // The guard turns to the bot and shoots it.
    const engine::Transform* guard = Find("Guard")->transform();
    // Turns the forward axis, +z, by the guard's winRotation. Two unit vectors have a dot product
    // of 1 only when they point the same way, so this compares the direction without comparing
    // angles.
    const engine::Vector3 aim =
        engine::Quat::Euler(guard->GetComponent<Game4::EnemyController>()->winRotation) *
        engine::Vector3(0, 0, 1);
    EXPECT_NEAR(glm::dot(guard->forward(), aim), 1.f, 1e-4f);
    // The effect is looked for a little after the win, not in the same frame.
    StepSeconds(0.6);
    EXPECT_TRUE(WinEffectOf(Game4::CameraControl::I())->activeSelf());
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

// 250 logical pixels against the 560 of a firm swipe leaves each ball short of the hole. The bot
// may score or not: 0 to 0 and a lead for the bot both count as lost.
TEST_F(MarblesPlayTest, WeakSwipesFallShortAndATieLoses) {
    BootAndStart();
    PlaySet([](int) { return engine::Vector2{0, 250}; }, 3);
    EXPECT_EQ(Control().PlayerBallInGoal, 0);
    EXPECT_GE(Control().EnemyBallInGoal, Control().PlayerBallInGoal);
    // The offer is open and the play waits for the player's choice.
    EXPECT_EQ(revive->shows, 1);
    // Twenty seconds without a choice show that no timer closes the offer or reports a failure
    // meanwhile.
    StepSeconds(20);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);
    // Declines the offer, and only now does the play end.
    Master()->GameOver();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_TRUE(StationLive(CamType::Lose));
    // A lost set leaves the level counter alone, so the same level comes again.
    EXPECT_EQ(engine::Prefs::GetInt(Game4Control::kLevelKey), 0);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

// Balls in the hole for each side when the set ends, and whether the player wins with them.
struct EndCase {
    int player;
    int bot;
    bool wins;
};

class MarblesEndTest : public MarblesFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MarblesEndTest, MoreBallsInTheHoleWinsAndATieLoses) {
    BootAndStart();
    // The counts are written directly and EndGame is called by hand, so the rule is tested apart
    // from physics and the bot's luck.
    Control().PlayerBallInGoal = GetParam().player;
    Control().EnemyBallInGoal = GetParam().bot;
    Control().EndGame();
    EXPECT_EQ(Master()->TypeStateGame() == TypeStateGame::GameWin, GetParam().wins);
    // A win makes no offer; a tie or a loss opens it once.
    EXPECT_EQ(revive->shows, GetParam().wins ? 0 : 1);
}

// The player has to be strictly ahead: 2 to 1 and 1 to 0 win, while 2 to 2 and even 0 to 0 are
// lost.
INSTANTIATE_TEST_SUITE_P(Counts, MarblesEndTest,
                         ::testing::Values(EndCase{2, 1, true}, EndCase{2, 2, false}, EndCase{0, 0, false},
                                           EndCase{1, 3, false}, EndCase{1, 0, true}));

TEST_F(MarblesPlayTest, AReviveStartsANewSetAndKeepsTheBallsInTheHole) {
    // With this seed the bot also gets one ball in: the first set is a tie.
    engine::Random::InitState(1);
    BootAndStart();
    MarkOfferShows();
    // Only the first throw is firm, so the player should end with one ball in and two short.
    PlaySet([](int i) { return i == 0 ? kFirmSwipe : engine::Vector2{0, 250}; }, 3);
    ASSERT_EQ(revive->shows, 1) << "the first set should end in a tie or a loss";
    // Kept to show that the revive leaves the score alone while it sets the throw counts back to
    // 0.
    const int mine = Control().PlayerBallInGoal, theirs = Control().EnemyBallInGoal;
    ASSERT_GE(mine, 1);

    revive->Accept();
    EXPECT_EQ(Player()._countBallThrowPlayer, 0);
    EXPECT_EQ(Player()._countBallThrowBot, 0);
    EXPECT_EQ(BallsToThrow(Mine()), 3);
    EXPECT_EQ(BallsToThrow(Theirs()), 3);
    EXPECT_EQ(Control().PlayerBallInGoal, mine);
    EXPECT_EQ(Control().EnemyBallInGoal, theirs);
    ASSERT_TRUE(WaitForPlayerTurn(1));

    // Needed before the second set. The first offer has already raised shows to 1, and against the
    // old mark of 0 PlaySet's last wait would end at once, before the final balls came to rest.
    MarkOfferShows();
    PlaySet([](int) { return kFirmSwipe; }, 3);
    EXPECT_EQ(Player()._countBallThrowPlayer, 3);
    EXPECT_EQ(Player()._countBallThrowBot, 3);
    // Both sets' balls decide, and there is no second offer.
    EXPECT_GT(Control().PlayerBallInGoal, mine);
    // Who wins the second set depends on the bot's throws, so the expected state is worked out
    // from the final counts instead of being fixed.
    const bool won = Control().PlayerBallInGoal > Control().EnemyBallInGoal;
    EXPECT_EQ(Master()->TypeStateGame(), won ? TypeStateGame::GameWin : TypeStateGame::GameOver);
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(MarblesPlayTest, ThePreGameBoosterGivesFourBallsASide) {
    Boot();
    auto* booster = engine::Object::FindObjectOfType<Game4::BoosterDirectionBall>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->GetName(), "AddDirectionBall");
    // The booster starts the play itself, so there is no TapStart here, only the wait for the
    // first turn.
    booster->Active();
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(WaitForPlayerTurn(5));
    EXPECT_EQ(Player()._totalBallCharacter, 4);
    // Four balls for each of the two sides.
    EXPECT_EQ(Player()._totalTurnBall, 8);
    EXPECT_EQ(DotsShown(Mine()), 4);
    EXPECT_EQ(BallsToThrow(Theirs()), 4);
    // Taken before play, it hides the in-game button.
    EXPECT_EQ(engine::Object::FindObjectOfType<Game4::BoosterDirectionBallInGame>(), nullptr);

    PlaySet([](int) { return kFirmSwipe; }, 4);
    // The set is over in one of two ways: the play has ended, or it still runs behind an open
    // offer.
    EXPECT_FALSE(Playing() && revive->shows == 0);
    EXPECT_EQ(Player()._countBallThrowPlayer, 4);
    EXPECT_EQ(Player()._countBallThrowBot, 4);
}

TEST_F(MarblesPlayTest, TheInGameBoosterAddsABallASideToTheSet) {
    BootAndStart();
    ASSERT_TRUE(WaitForPlayerTurn(1));
    // One ball is thrown before the booster is taken, so the test sees it join a set under way.
    Swipe(kFirmSwipe);
    auto* booster = engine::Object::FindObjectOfType<Game4::BoosterDirectionBallInGame>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->_boosterName, "AddDirectionBall");
    booster->Booster();
    EXPECT_FALSE(booster->gameObject()->activeSelf());
    EXPECT_EQ(Player()._totalTurnBall, 8);
    EXPECT_EQ(DotsShown(Mine()), 4);
    // Four dots shown less the one already thrown.
    EXPECT_EQ(BallsToThrow(Mine()), 3);
    EXPECT_EQ(analytics->Last("Booster")->value, "4_ThrowBall_AddDirectionBall");
    // Three more swipes make four throws in all, the added ball included.
    PlaySet([](int) { return kFirmSwipe; }, 3);
    EXPECT_EQ(Player()._countBallThrowPlayer, 4);
    EXPECT_EQ(Player()._countBallThrowBot, 4);
}

TEST_F(MarblesPlayTest, AReleaseOverTheBallOrADownwardSwipeThrowsNothing) {
    BootAndStart();
    // The same ball is followed to the end: it must survive the three rejected swipes and then fly
    // with the firm one.
    Game4::Ball* ball = Player()._currentBall.get();
    // Released where it was pressed, and a short drag that stays on the ball.
    Swipe({0, 0}, 4);
    Swipe({0, 60}, 4);
    Swipe({0, -500}, 8);
    // Gives a late throw the time to show itself before the checks.
    StepSeconds(0.5);
    EXPECT_FALSE(ball->thrown());
    EXPECT_EQ(Player()._countBallThrowPlayer, 0);
    EXPECT_TRUE(PlayerTurn());
    Swipe(kFirmSwipe);
    EXPECT_TRUE(ball->thrown());
    // The ball region is hidden as soon as the throw is made, so a second swipe finds nothing to
    // grab.
    EXPECT_FALSE(PlayerTurn());
    EXPECT_EQ(Player()._countBallThrowPlayer, 1);
}

TEST_F(MarblesPlayTest, ASwipeIsMeasuredInLogicalPixelsAndItsHeightIsCapped) {
    BootAndStart();
    // Swipe multiplies by the canvas scale, so the game has to divide it out again to get logical
    // pixels. The height of 2000 is then cut to 1000, while the 300 to the side passes unchanged.
    Swipe({300, 2000});
    // The flat swipe vector is turned by the launch angle, which is how an upward drag becomes a
    // throw into the scene.
    const engine::Vector3 expected =
        engine::Quat::Euler(Player().desiredBallLaunchAngle) * engine::Vector3(300, 1000, 0);
    EXPECT_NEAR(Player().rotatedVector.x, expected.x, 2.f);
    EXPECT_NEAR(Player().rotatedVector.y, expected.y, 2.f);
    EXPECT_NEAR(Player().rotatedVector.z, expected.z, 2.f);
    // Forward and up.
    EXPECT_GT(expected.y, 0.f);
    EXPECT_GT(expected.z, 0.f);
}

TEST_F(MarblesPlayTest, TheFirstPressHidesTheTutorial) {
    BootAndStart();
    EXPECT_TRUE(Input().tutorial->activeSelf());
    // Pressed and lifted on the spot, so the press alone hides the tutorial; no throw is needed.
    Swipe({0, 0}, 2);
    EXPECT_FALSE(Input().tutorial->activeSelf());
}

}  // namespace
