/*
 * Runs the game's scene flow from the loading scene through levels and results and back. Boot()
 * registers the scenes and opens the loading scene, which waits, requests the app-open ad and
 * hands over to the UIAllGame overlay for the switch. The helpers then step frames until the
 * wanted scene is active and the overlay has released touch input. Saved records and the remote
 * level list must be set before Boot(), as both are read on the way to the first level. Failed and
 * refused switches are covered too, and must leave the overlay ready for another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "game/core/LoadingControl.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;

class FlowTest : public CoreFixture {
protected:
    // The scenes must be registered before the load. The levels given are the ones that count as
    // built, which may differ from the remote list.
    void Boot(std::initializer_list<int> levels) {
        RegisterCoreScenes();
        RegisterLevels(levels);
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
    }
    // Runs until the active scene has build index `index`, at most `seconds`; returns the time taken.
    double RunUntilScene(int index, double seconds = 10) {
        // The time limit keeps a switch that never happens from looping forever; the expectation
        // after the loop then reports it.
        double t = 0;
        while (ActiveIndex() != index && t < seconds) {
            Step();
            t += frameDt;
        }
        EXPECT_EQ(ActiveIndex(), index);
        return t;
    }
    // Runs until the switch to `index` has ended (the scene is touchable); returns the time taken.
    double Arrive(int index, double seconds = 10) {
        double t = RunUntilScene(index, seconds);
        // The clock continues from the first wait, so `seconds` bounds the whole switch and not
        // each half.
        while (UIAllGame::I()->_preventTouchUI->activeSelf() && t < seconds) {
            Step();
            t += frameDt;
        }
        return t;
    }
    void ExpectSwitchFinished() {
        UIAllGame* overlay = UIAllGame::I();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->_preventTouchUI->activeSelf());
        EXPECT_FALSE(overlay->_loadingScene->gameObject()->activeSelf());
        EXPECT_FALSE(overlay->switching());
    }
    int AppOpenRequests() const { return static_cast<int>(std::count(calls->calls.begin(), calls->calls.end(), "ShowAOA(false)")); }
};

TEST_F(FlowTest, LoadingSceneWaitsAsksForTheAppOpenAdAndHoldsTheFirstSwitch) {
    remote->strings["list_level_index"] = "[2,3,4]";
    Boot({2, 3, 4});
    // The two checks bracket the request between 5.4 and 5.6 seconds after boot.
    StepSeconds(5.4);
    EXPECT_EQ(AppOpenRequests(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(AppOpenRequests(), 1);
    StepSeconds(1.45);  // 7.05 s: 6 s of waits, the fade in and most of the first-load hold
    EXPECT_EQ(ActiveIndex(), kLoadingSceneIndex);
    EXPECT_TRUE(UIAllGame::I()->_preventTouchUI->activeSelf());
    EXPECT_TRUE(UIAllGame::I()->_loadingScene->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(UIAllGame::I()->_loadingScene->alpha(), 1.f);
    RunUntilScene(2, 0.5);
    Step();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    StepSeconds(0.3);
    ExpectSwitchFinished();
    // Still one: finishing the switch must not ask for the ad again.
    EXPECT_EQ(AppOpenRequests(), 1);
}

TEST_F(FlowTest, WholeRoundThroughTheResultScene) {
    remote->strings["list_level_index"] = "[2,3]";
    Boot({2, 3});
    Arrive(2);

    // Win: result scene, then the next level; later switches are not held.
    Master()->StartGame();
    Master()->GameWin();
    Master()->LoadResult();
    EXPECT_LT(Arrive(kResultSceneIndex, 2), 0.7);
    ExpectSwitchFinished();
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(Static::CurrentRound, 0);
    Master()->LoadGame(0);
    EXPECT_LT(Arrive(3, 2), 0.7);

    // Loss with one revive, then the final loss: the level stays.
    Master()->StartGame();
    Master()->GameOver();
    revive->Accept();
    // Accepting the revive cancels the first loss, which is why two GameOver() calls lead to a
    // single failure event below.
    EXPECT_EQ(Control()->revives, 1);
    Master()->GameOver();
    Master()->LoadResult();
    Arrive(kResultSceneIndex);
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
    Master()->LoadGame(0);
    Arrive(3);
    // The position in the list [2,3], not a scene index: 1 selects scene 3, the same level again
    // after the loss.
    EXPECT_EQ(Static::CurrentRound, 1);

    // Winning the last level ends the round and starts the next at the first level.
    Master()->StartGame();
    Master()->GameWin();
    EXPECT_TRUE(Static::DetectJustLastRound);
    Master()->LoadResult();
    Arrive(kResultSceneIndex);
    Master()->LoadGame(0);
    Arrive(2);
    EXPECT_EQ(Static::CurrentRound, 0);
    // The level position went back to 0 while this count rose to 1, as both levels of the list are
    // done.
    EXPECT_EQ(Static::CurrentLevel, 1);
    ExpectSwitchFinished();
    // Two wins were played; the lost attempt in between adds nothing.
    EXPECT_EQ(analytics->Count("Level_Completed"), 2);
}

TEST_F(FlowTest, ShorterRemoteListBringsTheSavedIndexBackIntoRange) {
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"Level":9,"Round":1})");
    remote->strings["list_level_index"] = "[4,3]";
    Boot({2, 3, 4});
    RunUntilScene(3);  // 9 mod 2 = 1: the second entry
    EXPECT_EQ(GameConfig::I()->GameSceneIDs(), (std::vector<int>{4, 3}));
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Data().Round, 1);
}

TEST_F(FlowTest, UnreadableRemoteListKeepsTheBuiltLevelsOfTheSceneList) {
    // The closing bracket is missing, so the value cannot be parsed and the registered levels 3
    // and 5 are used, starting with the first.
    remote->strings["list_level_index"] = "[2,3";
    Boot({3, 5});
    RunUntilScene(3);
    EXPECT_EQ(GameConfig::I()->GameSceneIDs(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "'[2,3'"));
}

TEST_F(FlowTest, WithNoLevelSceneBuiltTheLoadingSceneSaysSoAndStays) {
    Boot({});
    // Longer than the waits and the first-load hold together, so a switch would have happened by
    // now if one were possible.
    StepSeconds(9);
    EXPECT_EQ(ActiveIndex(), kLoadingSceneIndex);
    EXPECT_TRUE(GameConfig::I()->GameSceneIDs().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no level scene is built"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no level scene to load"));
    ExpectSwitchFinished();
}

TEST_F(FlowTest, StoppedTimeHoldsTheLoadingWaits) {
    Boot({2});
    engine::Time::SetTimeScale(0);
    // Eight seconds of frames would be more than enough for the request at normal speed, so a
    // count of 0 shows that the waits follow scaled time.
    StepSeconds(8);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(AppOpenRequests(), 0);
    EXPECT_EQ(ActiveIndex(), kLoadingSceneIndex);
    StepSeconds(5.6);
    EXPECT_EQ(AppOpenRequests(), 1);
}

class LoadingMusicTest : public FlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingMusicTest, FollowsTheMusicSwitch) {
    const bool music = GetParam();
    // The switch is read from the saved record, so it has to be stored before the loading scene
    // starts.
    engine::Prefs::SetString(DataManager::KEY_DATA, music ? R"({"IsMusic":true})" : R"({"IsMusic":false})");
    Boot({2});
    Step(2);
    auto* loading = engine::Object::FindObjectOfType<LoadingControl>();
    ASSERT_NE(loading, nullptr);
    engine::AudioSource* source = loading->audioSource.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->isPlaying(), music);
}

INSTANTIATE_TEST_SUITE_P(MusicOnOff, LoadingMusicTest, ::testing::Bool());

TEST_F(FlowTest, OverlayRefusesASecondSwitchAndAnUnknownScene) {
    Boot({2, 3});
    UIAllGame* overlay = UIAllGame::I();
    // Blocks touch first, as a caller would before a switch, so the test can show that a refused
    // load unblocks it.
    overlay->DisableTouchUI();
    overlay->LoadScene(99);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no scene 99"));
    EXPECT_FALSE(overlay->_preventTouchUI->activeSelf());
    EXPECT_FALSE(overlay->switching());

    overlay->LoadScene(2);
    overlay->LoadScene(3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "already running"));
    Arrive(2);
    // The second request must be dropped, not queued; the extra two seconds would reveal a late
    // switch to scene 3.
    StepSeconds(2);
    EXPECT_EQ(ActiveIndex(), 2);
    ExpectSwitchFinished();
}

TEST_F(FlowTest, ABuilderThatThrowsLeadsOnToTheNextLevelThenToTheLoadingScene) {
    struct Case {
        const char* name;
        std::vector<int> throwing;
        int arrives;
    };
    const Case cases[] = {
        {"the level throws: the next one loads", {3}, 4},
        {"that one throws too: the loading scene", {3, 4}, kLoadingSceneIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot({2, 3, 4});
        // Replaces the working builders after boot, so only the switch under test meets the
        // exception.
        for (int i : c.throwing)
            engine::SceneTable::Register(i, "Broken" + std::to_string(i),
                                         [](engine::Scene&) { throw std::runtime_error("no field"); });
        GameConfig::I()->SetGameSceneIDs({2, 3, 4});
        // Position 1 in the list is scene 3, the one about to fail, so a wrongly advanced level
        // would show in the saved record.
        Data().Level = 1;
        DataManager::I()->SaveData();
        const std::string saved = SavedRecord();
        // Without this the second case could pass on messages logged by the first.
        log().Clear();
        UIAllGame::I()->DisableTouchUI();
        UIAllGame::I()->LoadScene(3);
        // Enough for both failed builds, yet shorter than the loading scene's own waits, so the
        // second case is still there when checked.
        StepSeconds(3);
        EXPECT_EQ(ActiveIndex(), c.arrives);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Building scene 'Broken3' failed: no field"));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "scene 3 (Broken3) failed to build; loading scene 4"));
        ExpectSwitchFinished();
        // Nothing of the failed level is marked or saved.
        EXPECT_EQ(SavedRecord(), saved);
        EXPECT_EQ(Data().Level, 1);
        EXPECT_TRUE(Data().RoundsPass.empty());
        // Puts working builders back for 3 and 4, so the throwing ones do not outlive this pass.
        RegisterLevels({3, 4});
    }
}

}  // namespace
