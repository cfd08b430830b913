/*
 * Plays the game master through whole levels and checks its state, the controller's calls, the
 * events, the analytics and the saved record together. BootInto loads a level scene from a list of
 * scene indices with a given level and round, after which the master waits in the lobby. StartGame
 * opens play, and GameWin or GameOver ends it, with one revive offer possibly in between. Much of
 * the code guards against a second start or a second ending, because each would count, save or
 * report the same play twice.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/data/Json.h"
#include "engine/ui/EventSystem.h"
#include "game/core/SOVoidEvent.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;
using fifteen::testing::LoggedEvent;
using fifteen::testing::TestControl;

class GameMasterTest : public CoreFixture {
protected:
    // Reads the stored record instead of the live data, so a check through it also proves that a
    // save took place. The record must be valid JSON, since the parse result is dereferenced
    // unchecked.
    GameData Saved() {
        std::vector<std::string> problems;
        return GameData::FromJson(*engine::ParseJson(SavedRecord()), problems);
    }
};

TEST_F(GameMasterTest, LevelSceneStartsInTheLobby) {
    BootInto({2, 3, 4}, 1, 2);
    ASSERT_NE(Master(), nullptr);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_EQ(Control()->inits, 1);
    EXPECT_TRUE(log().Contains("Info : Init Game"));
    EXPECT_TRUE(Static::IsInGame);
    // CurrentRound takes the record's Level and CurrentLevel takes its Round: the boot with level
    // 1 and round 2 gives 1 and 2 here.
    EXPECT_EQ(Static::CurrentRound, 1);
    EXPECT_EQ(Static::CurrentLevel, 2);
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"HideMRec", "ShowBanner"}));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(GameMasterTest, NonGameSceneLeavesTheInGameMarkAndAdZoneAlone) {
    RegisterCoreScenes();
    engine::SceneManager::LoadScene(kResultSceneIndex);
    Step();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_FALSE(Static::IsInGame);
    EXPECT_TRUE(calls->calls.empty());
}

// A controller that replaces the base start step.
class OwnStartControl : public TestControl {
public:
    // Left empty on purpose: with the base step gone, the values checked in the next test can only
    // come from the game master.
    void Start() override {}
};

TEST_F(GameMasterTest, GameMasterCopiesLevelAndRoundWhateverTheControllerDoes) {
    RegisterCoreScenes();
    engine::SceneTable::Register(2, "Own", [](engine::Scene& s) {
        CreateGameMaster(s, true);
        engine::GameObject::Create("Own", s)->AddComponent<OwnStartControl>();
    });
    engine::SceneManager::LoadScene(kLoadingSceneIndex);
    GameConfig::I()->SetGameSceneIDs({2});
    Data().Round = 4;
    // Stale values are planted first, so the checks fail if nothing overwrites them. The load must
    // clear the booster mark and replace the 9 with the record's round, 4.
    GamePlayControl::IsStartWithBooster = true;
    Static::CurrentLevel = 9;
    engine::SceneManager::LoadScene(2);
    Step();
    EXPECT_EQ(Static::CurrentRound, 0);
    EXPECT_EQ(Static::CurrentLevel, 4);
    EXPECT_FALSE(GamePlayControl::IsStartWithBooster);
}

TEST_F(GameMasterTest, StartGameEntersPlayOnceOnly) {
    BootInto({2, 3, 4}, 1);
    int started = 0, channel = 0;
    Control()->_onGameStart.Add([&] { ++started; });
    // The start is announced twice over, on the controller's own event and on a shared event asset
    // that is looked up by name, and each must be raised once.
    engine::DataAssets::Get<SOVoidEvent>("EventGameStart").OnEventRaised.Add([&] { ++channel; });
    // Booting has already recorded HideMRec and ShowBanner, so the list is emptied to leave only
    // the calls made by StartGame.
    calls->calls.clear();

    Master()->StartGame();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    EXPECT_EQ(Control()->actives, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(channel, 1);
    // Level 1 is the second entry of {2, 3, 4}, hence the scene name ending in 3. The Level value
    // is 1 + 0 * 3 = 1, as the round is 0.
    EXPECT_EQ(analytics->events, (std::vector<LoggedEvent>{{"Game_Start", "GameName", "Test_Game3"},
                                                           {"Level_Start", "Level", "1"}}));
    EXPECT_TRUE(log().Contains("Info : Start Game"));
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"HideBanner", "ShowSmallBanner"}));

    // A second tap, or a late booster reward, must not start the play again.
    Master()->StartGame();
    Master()->GameWin();
    Master()->StartGame();
    EXPECT_EQ(Control()->actives, 1);
    EXPECT_EQ(analytics->Count("Game_Start"), 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

TEST_F(GameMasterTest, WinAdvancesTheLevelAndMarksItPassed) {
    BootInto({2, 3, 4}, 1, 1);
    int won = 0, ended = 0;
    Master()->OnGameWin.Add([&] { ++won; });
    Control()->_onGameEnd.Add([&] { ++ended; });
    Master()->StartGame();
    Master()->GameWin();
    // The second call finds the state already at GameWin and must change nothing. If it went
    // through, the level would advance twice and the counts below would be 2.
    Master()->GameWin();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Control()->wins, 1);
    EXPECT_EQ(analytics->Last("Game_Completed")->value, "Test_Game3");
    EXPECT_EQ(analytics->Last("Level_Completed")->value, "4");  // the index before the advance: 1 + 1 * 3
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_FALSE(Static::DetectJustLastRound);
    const GameData saved = Saved();
    EXPECT_EQ(saved.Level, 2);
    EXPECT_EQ(saved.Round, 1);
    // The mark belongs to the level that was just won, index 1, and not to the level the record
    // has moved on to.
    EXPECT_TRUE(saved.CheckRoundPass(1));
}

TEST_F(GameMasterTest, WinOnTheLastLevelWrapsTheRoundInOneSave) {
    BootInto({2, 3, 4}, 2, 0);
    Master()->StartGame();
    // Taken after StartGame, so the difference counts only what the win writes. With a single
    // write, no stored record can hold the new level beside the old round.
    const auto before = Writes();
    Master()->GameWin();
    EXPECT_EQ(Writes() - before, 1);
    // This is also the index before the wrap: 2 + 0 * 3 = 2.
    EXPECT_EQ(analytics->Last("Level_Completed")->value, "2");
    EXPECT_TRUE(Static::DetectJustLastRound);
    const GameData saved = Saved();
    EXPECT_EQ(saved.Level, 0);
    EXPECT_EQ(saved.Round, 1);
    EXPECT_TRUE(saved.CheckRoundPass(2));
}

TEST_F(GameMasterTest, NextLevelWrapsAnIndexThatPassedTheEnd) {
    BootInto({2, 3, 4});
    Data().Level = 5;  // left beyond a shorter list
    Master()->NextLevel();
    // 5 + 1 = 6 lies past the length 3, and the level still goes to 0 with one more round. A test
    // for equality with the length would miss this case.
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
    EXPECT_TRUE(Static::DetectJustLastRound);
}

TEST_F(GameMasterTest, FirstLossOpensTheReviveOfferThenTheSecondIsFinal) {
    BootInto({2, 3, 4}, 1);
    int overEvents = 0, ended = 0, revived = 0;
    Master()->OnGameOver.Add([&] { ++overEvents; });
    Control()->_onGameEnd.Add([&] { ++ended; });
    GamePlayControl::OnRevive.Add([&] { ++revived; });
    Master()->StartGame();
    EXPECT_FALSE(Control()->IsWaitingRevive());

    // With an offer present, the first loss raises OnGameOver and shows the offer but ends
    // nothing: the state stays Playing, and neither the controller's end step nor the analytics
    // run.
    Master()->GameOver();
    EXPECT_EQ(overEvents, 1);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    EXPECT_TRUE(Control()->IsWaitingRevive()) << "the offer waits for the player's answer";
    EXPECT_EQ(Control()->ReviveCount(), 0);
    EXPECT_EQ(Control()->overs, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);

    revive->Accept();
    EXPECT_EQ(Control()->revives, 1);
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(Control()->IsWaitingRevive());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Game3 revive!!"));

    // The revive has been used, so this loss is final and no second offer appears. The call after
    // it finds play over and is ignored, which is why overEvents stops at 2.
    Master()->GameOver();
    Master()->GameOver();
    EXPECT_EQ(overEvents, 2);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(Control()->overs, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_FALSE(Control()->IsWaitingRevive()) << "the final loss leaves nothing to wait for";
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
    EXPECT_EQ(analytics->Last("Level_Failed")->value, "1");
    EXPECT_TRUE(log().Contains("Info : Game Over"));
    EXPECT_FALSE(Data().CheckRoundPass(1));
    // The size shows that the loss was stored as a failed entry; a missing entry could not be told
    // apart by the check above alone. A loss also leaves the level where it was.
    ASSERT_EQ(Data().RoundsPass.size(), 1u);
    EXPECT_EQ(Data().Level, 1);
}

TEST_F(GameMasterTest, WithoutAnOfferTheFirstLossIsFinal) {
    revive->present = false;
    BootInto({2, 3, 4});
    Master()->StartGame();
    Master()->GameOver();
    EXPECT_EQ(Control()->overs, 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_FALSE(Control()->IsWaitingRevive());
}

TEST_F(GameMasterTest, NoWinOrSecondLossWhileTheFinalLossRuns) {
    revive->present = false;
    BootInto({2, 3, 4});
    // The hook runs inside the controller's end step, while the master is still handling the loss.
    // std::exchange returns the old flag and clears it, so the hook acts only once and could not
    // recurse without end if the inner GameOver were let through.
    Control()->onGameOver = [once = true]() mutable {
        if (!std::exchange(once, false)) return;
        Master()->GameWin();
        Master()->GameOver();
    };
    Master()->StartGame();
    Master()->GameOver();
    EXPECT_EQ(Control()->wins, 0);
    EXPECT_EQ(Control()->overs, 1);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
    EXPECT_EQ(analytics->Count("Level_Completed"), 0);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    // A win that slipped through would have moved the level from 0 to 1.
    EXPECT_EQ(Data().Level, 0);
}

// Here the second ending goes straight to the controller and not through the master, so the
// controller itself must refuse it. Each row pairs a first ending with a later try, and the first
// result must stand in the counts, the analytics and the static result.
TEST_F(GameMasterTest, TheControllerRefusesEverySecondEnding) {
    // How a mini-game might try to end its play a second time: from its own end steps, or later.
    enum class When { InOwnEndStep, Later };
    struct Case {
        const char* name;
        bool win;         // the first ending
        bool offer;       // a revive offer in the scene, declined before the final loss
        When when;
        bool secondWin;   // the second try
    };
    const Case cases[] = {
        {"loss, then a win from OnGameOver", false, false, When::InOwnEndStep, true},
        {"loss, then a loss from OnGameOver", false, false, When::InOwnEndStep, false},
        {"declined offer, then a win later", false, true, When::Later, true},
        {"declined offer, then a loss later", false, true, When::Later, false},
        {"win, then a loss from OnGameWin", true, false, When::InOwnEndStep, false},
        {"win, then a win later", true, false, When::Later, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log, the analytics and the offer's counter outlive one case, so they are reset;
        // otherwise a warning from an earlier row could satisfy the check at the end of this one.
        log().Clear();
        analytics->events.clear();
        revive->present = c.offer;
        revive->shows = 0;
        BootInto({2, 3, 4});
        // Fetched after the boot, as each case loads its level again and gets its own controller.
        TestControl* control = Control();
        auto second = [control, &c] { c.secondWin ? control->GameWin() : control->GameOver(); };
        // The hook is placed on the end step of the first ending, so the second try comes from
        // within it. It needs no guard against recursion because the refusal stops it.
        if (c.when == When::InOwnEndStep) (c.win ? control->onGameWin : control->onGameOver) = second;
        Master()->StartGame();
        if (c.win) {
            Master()->GameWin();
        } else {
            Master()->GameOver();
            if (c.offer) {
                EXPECT_EQ(revive->shows, 1);
                EXPECT_FALSE(control->IsEnding());  // the offer is not an ending
                // While the offer is waiting, another GameOver counts as the player's refusal and
                // makes the loss final.
                Master()->GameOver();               // the decline
            }
        }
        if (c.when == When::Later) {
            // One frame passes first, so the refusal must hold after the end step has returned and
            // not just during it.
            Step();
            second();
        }
        EXPECT_TRUE(control->IsEnding());
        EXPECT_EQ(control->wins, c.win ? 1 : 0);
        EXPECT_EQ(control->overs, c.win ? 0 : 1);
        EXPECT_EQ(analytics->Count("Level_Completed"), c.win ? 1 : 0);
        EXPECT_EQ(analytics->Count("Game_Completed"), c.win ? 1 : 0);
        EXPECT_EQ(analytics->Count("Level_Failed"), c.win ? 0 : 1);
        EXPECT_EQ(analytics->Count("Game_Failed"), c.win ? 0 : 1);
        EXPECT_EQ(Static::TypeGameResult, c.win ? TypeGameResult::Win : TypeGameResult::Lose);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                                   c.secondWin ? "GameWin refused, the play has already ended"
                                               : "GameOver refused, the play has already ended"));
    }
}

TEST_F(GameMasterTest, EndsOfPlayOutsidePlayAreIgnored) {
    // The master is still in the lobby after booting, where neither ending may open an offer or
    // reach the controller.
    BootInto({2, 3, 4});
    Master()->GameOver();
    Master()->GameWin();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_EQ(revive->shows, 0);
    EXPECT_EQ(Control()->wins, 0);
}

TEST_F(GameMasterTest, CoinWriteSavesAndAnnounces) {
    BootInto({2});
    int changed = 0;
    EventManager::OnChangeCoin.Add([&] { ++changed; });
    // The amount is above the 32-bit limit of 2147483647, so it survives the save and the read
    // back only if coins stay 64-bit all the way.
    Master()->SetCOIN(5000000000LL);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Saved().Coin, 5000000000LL);
}

TEST_F(GameMasterTest, LevelTrackingCountsWholeRounds) {
    BootInto({2});
    GameConfig::I()->SetGameSceneIDs(GameConfig::DefaultLevelList());
    Data().Level = 3;
    Data().Round = 2;
    // The default list has 15 entries, so level 3 of round 2 gives 3 + 2 * 15 = 33.
    EXPECT_EQ(Master()->GetLevelTracking(), 33);
    EXPECT_TRUE(log().Contains("Get tracking level: 33"));
}

TEST_F(GameMasterTest, LoadGameBlocksTouchesAtOnceAndSwitchesLater) {
    BootInto({2, 3, 4}, 1);
    const engine::Vector2 centre(engine::Screen::width() / 2.f, engine::Screen::height() / 2.f);
    // Checked before the load to show that nothing covers the centre yet, so the hit further down
    // must come from the blocker.
    EXPECT_FALSE(engine::EventSystem::current().IsPointerOverUI(centre));
    Master()->LoadGame(0);
    EXPECT_TRUE(UIAllGame::I()->_preventTouchUI->activeSelf());
    EXPECT_TRUE(engine::EventSystem::current().IsPointerOverUI(centre));
    // Even with a delay of 0 the switch waits for the next frame, while touches are blocked within
    // the call itself. That leaves no gap in which a tap could still reach the old level.
    EXPECT_FALSE(UIAllGame::I()->switching());
    Step();
    EXPECT_TRUE(UIAllGame::I()->switching());
    EXPECT_EQ(Control()->reloads, 1);
    StepSeconds(1);
    EXPECT_EQ(ActiveIndex(), 3);
}

TEST_F(GameMasterTest, ReloadNeverIndexesPastTheList) {
    BootInto({2, 3, 4});
    Data().Level = 7;  // e.g. left by a longer list
    Master()->LoadGame(0);
    StepSeconds(1);
    EXPECT_EQ(ActiveIndex(), 3);  // 7 mod 3 = 1
    EXPECT_EQ(Saved().Level, 1);
}

TEST_F(GameMasterTest, DestroyedControllerHearsNoMoreRevives) {
    BootInto({2, 3});
    Master()->LoadGame(0);
    StepSeconds(1);
    ASSERT_EQ(ActiveIndex(), 2);
    // The reload destroyed the first controller and created another. A count of 2 would mean that
    // the old one was still subscribed and would be called after its end.
    EXPECT_EQ(revive->onRevive.Count(), 1u);
    revive->Accept();
    EXPECT_EQ(Control()->revives, 1);
}

TEST_F(GameMasterTest, DieAndReviveRaiseTheStaticEvents) {
    BootInto({2});
    int died = 0;
    GamePlayControl::OnDie.Add([&] { ++died; });
    Control()->Die();
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Game2 die!!"));
}

}  // namespace
