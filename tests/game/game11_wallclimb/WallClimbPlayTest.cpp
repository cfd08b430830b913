/*
 * Plays the wall climb through simulated flicks, taps and idle time, from the lobby to the result
 * scene, and checks both endings. A downward swipe launches the climber, and a tap during the fall
 * either sticks the knife in plain wall or glances off stone. The stored level counter picks the
 * map, and only a win moves it on. The smaller tests at the end call the swipe, label and setup
 * rules directly, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/Prefs.h"
#include "game/core/Static.h"
#include "game/core/utils/LevelRecords.h"
#include "game/minigames/game09_counteract/Game9Control.h"
#include "game/minigames/game11_wallclimb/CameraControl.h"
#include "game/minigames/game11_wallclimb/TextCounter.h"
#include "game/minigames/game11_wallclimb/WallClimbTuning.h"
#include "tests/game/game11_wallclimb/WallClimbFixture.h"

namespace {

using fifteen::testing::WallClimbFixture;
using Game11::PlayerControl;

class WallClimbPlayTest : public WallClimbFixture {
protected:
    // The state playing or being faded into.
    static bool Plays(std::string_view state) {
        // During a crossfade the current state is still the old one, so the next state is asked
        // instead. This lets a test see a new animation within a few frames of its trigger.
        const engine::Animator& a = *Player()._animator;
        return a.IsInTransition(0) ? a.GetNextAnimatorStateInfo(0).IsName(state)
                                   : a.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // A counter that was never stored reads as 0, the same as the first record.
    static int Counter() { return engine::Prefs::GetInt(LevelRecords::kLevelGame9, 0); }
    static bool NoMapLoaded() {
        for (const auto& level : Game11::WallClimbTuning::Levels())
            if (engine::SceneManager::GetSceneByName(level.Map)) return false;
        return true;
    }
};

TEST_F(WallClimbPlayTest, FlicksAndTapsOnPlainWallReachTheTopAndTheSomersaultWins) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    ASSERT_EQ(Control().GameLevel().Map, "11_Climb_Map1");
    // The helper returns once the climber stops being active, which happens both at the top and in
    // a fall. The checks below tell the two apart: no fall, and a game still playing, means the
    // somersault has begun.
    ClimbLikeAPlayer(Control().GameLevel().Time);
    ASSERT_FALSE(Player()._isFall) << "lost at height " << Height();
    ASSERT_TRUE(Playing()) << "the somersault is under way";
    // Taken before the somersault is stepped through, so it measures the time left on reaching the
    // top.
    const float left = Control().GameLevel().Time - Control()._timePlay;
    EXPECT_GT(left, 3.f) << "a good player has time to spare";
    StepSeconds(1.3);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_TRUE(Plays("Victory"));
    const engine::Vector3 roll = Control().Level()->PosRoll()->position();
    EXPECT_NEAR(Player().transform()->position().y, roll.y, 0.01f);
    EXPECT_FALSE(Player()._stickRender->activeSelf()) << "the knife is put away";
    EXPECT_FALSE(Game11::CameraControl::I()->_isFollow);
    EXPECT_EQ(Counter(), 1) << "a win moves both the arena and the climb to their next record";
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_TRUE(NoMapLoaded());
}

TEST_F(WallClimbPlayTest, DoingNothingLosesAtTheTimeLimitWithNoOffer) {
    BootAndStart();
    RunUntil([] { return !Playing(); }, 40);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver) << "the first loss is final";
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Control().MyPanelInGame()->_tmpTimeCounter->text, "00:00");
    EXPECT_TRUE(Player()._isFall);
    // The height is taken after the loss, so the drop of more than 1 unit measured below belongs
    // to the final fall alone.
    const float y = Height();
    StepSeconds(1.0);
    EXPECT_LT(Height(), y - 1.f) << "the climber falls for good";
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(Counter(), 0) << "a loss keeps the record";
    EXPECT_TRUE(NoMapLoaded()) << "leaving the scene lets its map go";
}

TEST_F(WallClimbPlayTest, AGlanceOffStoneFallsToHeightZeroAndLoses) {
    BootAndStart();
    // From the start a full flight carries the knife's reach up onto the first stone.
    Flick();
    // The marker is checked only once the climber is on the way down, since a tap can stick or
    // glance only during the fall.
    ASSERT_TRUE(StepUntil([] { return Player()._isFlyDown; }, 120));
    Step();
    ASSERT_TRUE(Marker()._xObject->activeSelf()) << "the cross shows over stone";
    ASSERT_FALSE(Marker().IsCanStick());
    Tap(Finger());
    EXPECT_TRUE(Player()._isStopFly);
    EXPECT_TRUE(Control().MyPanelInGame()->_warning->activeSelf());
    // After the glance the climber can no longer catch the wall, so the play has to end by itself;
    // the height check below shows that it ended at the bottom and not by the clock.
    EXPECT_TRUE(StepUntil([] { return !Playing(); }, 600));
    EXPECT_LE(Height(), 0.f);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_FALSE(Marker()._xObject->activeSelf());
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

TEST_F(WallClimbPlayTest, TheTapThatSticksNeverStartsASwipe) {
    BootAndStart();
    Flick();
    // The height limit keeps the catch low on the wall, on the stretch below 5 units.
    ASSERT_TRUE(
        StepUntil([] { return Player()._isFlyDown && Marker().IsCanStick() && Height() < 5.f; }, 300));
    // The resting position of the camera rig's second child, taken before the touch. It is the
    // baseline both for the shake and for the return to rest at the end.
    const engine::Vector3 camera = Game11::CameraControl::I()->transform()->GetChild(1)->localPosition();
    // A sticking tap whose finger slips downward before it lifts.
    TouchDown(Finger());
    // The finger is still down here, so the stick has to happen on the press and not on the
    // release.
    EXPECT_FALSE(Player().IsFly()) << "stuck on the wall";
    Step(3);
    EXPECT_TRUE(Plays("Stab"));
    const engine::Vector3 shaken = Game11::CameraControl::I()->transform()->GetChild(1)->localPosition();
    EXPECT_GT(std::abs(shaken.x - camera.x) + std::abs(shaken.y - camera.y) + std::abs(shaken.z - camera.z),
              0.f)
        << "the stick shakes the camera";
    // The finger slips 80 pixels down, the direction that launches a flight when the climber
    // hangs. Since the same touch has already stuck the knife, lifting it must not launch
    // anything.
    TouchMove(Finger() - engine::Vector2{0, 80});
    TouchUp(Finger() - engine::Vector2{0, 80});
    const float y = Height();
    StepSeconds(1.0);
    EXPECT_FALSE(Player().IsFly());
    EXPECT_NEAR(Height(), y, 0.001f) << "the climber hangs where it stuck";
    const engine::Vector3 still = Game11::CameraControl::I()->transform()->GetChild(1)->localPosition();
    EXPECT_NEAR(still.x, camera.x, 1e-3f);
    EXPECT_NEAR(still.y, camera.y, 1e-3f);
}

TEST_F(WallClimbPlayTest, ASlowDragFliesShortAndAFastFlickFliesTheLongestFlightAtMost) {
    BootAndStart();
    const float start = Height();
    const engine::Vector2 from = Finger();
    // Spreading 300 pixels over 50 moves makes the swipe slow, and strength falls as the touch
    // lasts longer. The flight therefore stays under 1 unit.
    Drag(from, from - engine::Vector2{0, 300}, 50);
    ASSERT_TRUE(StepUntil([] { return Player()._isFlyDown; }, 120));
    const float slow = Height() - start;
    EXPECT_GT(slow, 0.f);
    EXPECT_LT(slow, 1.f);
    // The next drag has to start from a hanging climber, so the short flight is first caught with
    // a tap. The second height is then measured from that new hold.
    ASSERT_TRUE(StepUntil([] { return Marker().IsCanStick(); }, 300));
    Tap(Finger());
    const float hung = Height();
    Drag(from, from - engine::Vector2{0, 900}, 2);
    ASSERT_TRUE(StepUntil([] { return Player()._isFlyDown; }, 120));
    // The second drag covers three times the distance in 2 moves instead of 50, yet the rise stops
    // at the player's longest flight.
    EXPECT_NEAR(Height() - hung, Player()._disPer100m, 0.05f);
}

TEST_F(WallClimbPlayTest, ATimeOutDuringTheSomersaultEndsInTheFallNeverInVictory) {
    BootAndStart();
    ClimbLikeAPlayer(Control().GameLevel().Time);
    ASSERT_FALSE(Player()._isActive);
    ASSERT_FALSE(Player()._isFall);
    ASSERT_TRUE(Playing()) << "the somersault is under way";
    // The clock runs out half-way through the jump.
    Control()._timePlay = Control().GameLevel().Time - 0.3f;
    StepSeconds(0.5);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_TRUE(Player()._isFall);
    const float y = Height();
    StepSeconds(1.0);
    EXPECT_FALSE(Plays("Victory"));
    EXPECT_LT(Height(), y - 1.f) << "the jump was stopped; the climber falls";
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(Counter(), 0);
}

TEST_F(WallClimbPlayTest, TheStartButtonWaitsForTheMap) {
    UseShellRevive();
    BootLevel(Game11::RegisterScenes, Game11::kSceneIndex);
    // The map may already be there when BootLevel returns, so the locked button is checked only if
    // it is not.
    if (!Control().Level()) {
        EXPECT_FALSE(Control()._btnStart->interactable());
    }
    ASSERT_TRUE(StepUntil([] { return Control().Level() != nullptr; }, 30));
    EXPECT_TRUE(Control()._btnStart->interactable());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("11_Climb_Map1"));
}

// The swipe's strength over the time the finger was down; a touch held less than a frame counts one.
TEST(WallClimbSwipeTest, TheStrengthIsFiniteForEveryTouch) {
    struct Case {
        float travel, duration, frame, want;
    };
    const float f = 1.f / 60.f;
    // Strength is -travel * 0.01 * 10 * frame / max(duration, frame). For -300 pixels over 0.5 s
    // at 60 frames a second that is 30 * (1/60) / 0.5 = 1. A touch shorter than a frame gives the
    // full 30, an upward swipe gives a negative value, and a zero frame gives 0 instead of a
    // division by zero.
    for (const Case c : {Case{-300, 0.5f, f, f * 3.f * 10.f / 0.5f}, Case{-300, f, f, 30.f},
                         Case{-300, 0.f, f, 30.f}, Case{-300, 0.001f, f, 30.f}, Case{0, 0.f, f, 0.f},
                         Case{300, 0.2f, f, -f * 3.f * 10.f / 0.2f}, Case{-300, 0.f, 0.f, 0.f}}) {
        const float got = PlayerControl::SwipeStrength(c.travel, c.duration, c.frame, 0.01f, 10.f);
        EXPECT_TRUE(std::isfinite(got)) << c.travel << " over " << c.duration;
        EXPECT_NEAR(got, c.want, 1e-4f) << c.travel << " over " << c.duration;
    }
}

TEST(WallClimbLabelsTest, TheLabelsCountDownByAHundredToTheTop) {
    struct Case {
        int startDis;
        std::vector<std::string> labels;
    };
    // Label i reads startDis - 100 * i, and the last one is the last value above -100. So 250
    // gives 250, 150 and 50, while -99 still gets one label and -100 gets none.
    for (const Case& c :
         {Case{500, {"500-", "400-", "300-", "200-", "100-", "0-"}}, Case{250, {"250-", "150-", "50-"}},
          Case{0, {"0-"}}, Case{-99, {"-99-"}}, Case{-100, {}}}) {
        std::vector<std::string> got;
        for (int i = 0; i < Game11::TextCounter::LabelCount(c.startDis); ++i)
            got.push_back(Game11::TextCounter::LabelText(c.startDis, i));
        EXPECT_EQ(got, c.labels) << c.startDis;
    }
}

TEST(WallClimbSetupTest, TheBuilderRefusesWhatCannotBePlayed) {
    const auto levels = Game11::WallClimbTuning::Levels();
    EXPECT_EQ(Game11::CheckSetup(levels, 9.f), "");
    EXPECT_NE(Game11::CheckSetup({}, 9.f), "");
    EXPECT_NE(Game11::CheckSetup(levels, 0.f), "");
    EXPECT_NE(Game11::CheckSetup(levels, -1.f), "");
    EXPECT_NE(Game11::CheckSetup({{"", 30.f}}, 9.f), "");
    EXPECT_NE(Game11::CheckSetup({{"11_Climb_Map1", 0.f}}, 9.f), "");
    EXPECT_GE(levels.size(), 3u);
    // Compares the text of the keys, not their addresses. If they differed, a win in one game
    // would no longer advance the other.
    EXPECT_STREQ(Game9::kLevelKey, LevelRecords::kLevelGame9) << "the arena and the climb share one counter";
}

// The stored counter picks the record, whatever its sign.
struct RecordCase {
    int stored;
    const char* map;
};

class WallClimbRecordTest : public WallClimbFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WallClimbRecordTest, TheStoredCounterModuloTheRecordsPicksTheMap) {
    // Stored before booting, because the record is chosen while the level loads.
    engine::Prefs::SetInt(LevelRecords::kLevelGame9, GetParam().stored);
    Boot();
    EXPECT_EQ(Control().GameLevel().Map, GetParam().map);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GetParam().map));
    // Every map has its labels up to the top, where the checkpoint is.
    EXPECT_TRUE(engine::Object::FindObjectOfType<Game11::TextCounter>());
}

// With three records, 7 leaves 1 and picks the second map, and 5 leaves 2 and picks the third.
// Negative counters wrap upward: -1 has to become 2, although the % operator of C++ gives -1, and
// -3 becomes 0.
INSTANTIATE_TEST_SUITE_P(Stored, WallClimbRecordTest,
                         ::testing::Values(RecordCase{0, "11_Climb_Map1"}, RecordCase{7, "11_Climb_Map2"},
                                           RecordCase{5, "11_Climb_Map3"}, RecordCase{-1, "11_Climb_Map3"},
                                           RecordCase{-3, "11_Climb_Map1"}));

}  // namespace
