/*
 * Checks the timing of the holes, the counting of smashes, the hammer and the rules for level
 * records. The scene tests boot into play and follow the holes frame by frame, at times shortening
 * an interval to bring two timers together. The level test needs no scene and calls the record
 * check directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/minigames/game07_smash/SmashTuning.h"
#include "tests/game/game07_smash/SmashFixture.h"

namespace {

using fifteen::testing::SmashFixture;
using Game7::GameLevel;
using Game7::SmashTuning;

class SmashPartsTest : public SmashFixture {};

TEST_F(SmashPartsTest, EachHoleFirstOpensItsIntervalLessTheSmallestAfterTheStart) {
    BootAndStart();
    const auto& intervals = Control()._gameLevel.TimeIntervalHoles;
    // The smallest interval is taken off every hole's first wait, so the board starts with a hole
    // open. With intervals of 2 and 3.5 s the holes would first open at 0 and 1.5 s.
    const float m = *std::min_element(intervals.begin(), intervals.end());
    std::map<int, double> firstOpen;
    double t = 0;
    while (static_cast<int>(firstOpen.size()) < HoleCount() && t < 10) {
        // Looked at before the step, so a hole that is open from the start is recorded at 0.
        for (int i = 0; i < HoleCount(); ++i)
            if (HoleAt(i).IsOpen() && !firstOpen.count(i)) firstOpen[i] = t;
        Step();
        t += frameDt;
    }
    ASSERT_EQ(static_cast<int>(firstOpen.size()), HoleCount());
    for (int i = 0; i < HoleCount(); ++i)
        EXPECT_NEAR(firstOpen[i], intervals[static_cast<std::size_t>(i)] - m, 2.5 * frameDt) << "hole " << i;
}

TEST_F(SmashPartsTest, AHoleStaysOpenItsTimeThenWaitsItsInterval) {
    BootAndStart();
    Game7::Hole& hole = HoleAt(0);  // the smallest interval: open at once
    ASSERT_TRUE(hole.IsOpen());
    StepSeconds(SmashTuning::kTimeHide - 0.1);
    EXPECT_TRUE(hole.IsOpen());
    // The fill shrinks as the opening runs out, so 0.1 s before the close little of it is left.
    EXPECT_LT(hole._fill->localScale().x, 0.2f);
    StepSeconds(0.2);
    EXPECT_FALSE(hole.IsOpen());
    EXPECT_FLOAT_EQ(hole._fill->localScale().x, 0.f);
    // Closed 0.1 s ago: it opens again once its interval has passed.
    StepSeconds(hole._timeInterval - 0.2);
    EXPECT_FALSE(hole.IsOpen());
    // The waits since the close now add up to 0.1 s short of the interval, and this step goes 0.1
    // s past it.
    StepSeconds(0.2);
    EXPECT_TRUE(hole.IsOpen());
}

TEST_F(SmashPartsTest, TapsOnClosedHolesOrOffTheBoardCountNothing) {
    BootAndStart();
    int closed = -1;
    for (int i = 0; i < HoleCount() && closed < 0; ++i)
        if (!HoleAt(i).IsOpen()) closed = i;
    ASSERT_GE(closed, 0);
    TapHole(closed);
    Tap({5, 5});  // the sky in the corner
    EXPECT_EQ(Control()._currentHitSuccess, 0);
    EXPECT_EQ(Progress(), "0/10");
}

TEST_F(SmashPartsTest, TwoQuickSmashesBothCountWhileTheHammerSwingsOnce) {
    BootAndStart();
    RunUntil(
        [] {
            int open = 0;
            for (int i = 0; i < HoleCount(); ++i) open += HoleAt(i).IsOpen() ? 1 : 0;
            return open >= 2;
        },
        5);
    // Listed before any tap, because a smash closes its hole at once.
    std::vector<int> open;
    for (int i = 0; i < HoleCount(); ++i)
        if (HoleAt(i).IsOpen()) open.push_back(i);
    ASSERT_GE(open.size(), 2u);
    auto* hammer = Control()._playerControl->_hammerControl.get();
    TapHole(open[0]);
    const engine::Vector3 struck = hammer->transform()->position();
    EXPECT_TRUE(hammer->gameObject()->activeSelf());
    TapHole(open[1]);
    EXPECT_EQ(Control()._currentHitSuccess, 2);
    EXPECT_FALSE(HoleAt(open[0]).IsOpen());
    EXPECT_FALSE(HoleAt(open[1]).IsOpen());
    // The hammer moves to the second hole but does not swing again: it hides on the first swing's time.
    EXPECT_NE(hammer->transform()->position(), struck);
    // The frames of the second tap already belong to the first swing's time, so the wait is
    // shortened by two. A swing restarted by that tap would still show the hammer here.
    StepSeconds(SmashTuning::kHammerHide - 2 * frameDt);
    EXPECT_FALSE(hammer->gameObject()->activeSelf());
    EXPECT_EQ(Vibrations(), 2);
}

TEST_F(SmashPartsTest, ASmashRingsTheHoleAndItsTimedCloseStaysPending) {
    BootAndStart();
    Game7::Hole& hole = HoleAt(0);
    ASSERT_TRUE(hole.IsOpen());
    // An interval shorter than the rest of the opening: the pending close shuts the next opening early.
    hole._timeInterval = 0.5f;
    StepSeconds(0.2);
    TapHole(0);
    EXPECT_FALSE(hole.IsOpen());
    StepSeconds(0.25);
    // The ring grows after the smash and is back to nothing by the time the hole opens again.
    EXPECT_GT(hole._circle->localScale().x, 0.5f);
    StepSeconds(0.35);
    EXPECT_TRUE(hole.IsOpen()) << "open again after its interval";
    EXPECT_FLOAT_EQ(hole._circle->localScale().x, 0.f);
    // The first opening's close comes kTimeHide after it opened.
    StepSeconds(SmashTuning::kTimeHide - 0.2 - 0.6 + 0.05);
    EXPECT_FALSE(hole.IsOpen());
}

TEST(SmashLevelsTest, TheBuilderRefusesUnusableRecords) {
    const std::vector<float> twelve(12, 2.f);
    struct Case {
        std::vector<GameLevel> levels;
        const char* why;
    };
    // The last case starts with a usable record, so the check must look beyond the first one. Each
    // message is matched by a part of its text.
    const Case cases[] = {
        {{}, "no level records"},
        {{{30.f, 0, twelve}}, "goal below 1"},
        {{{0.f, 5, twelve}}, "no time"},
        {{{30.f, 5, twelve}, {30.f, 5, {2.f, 3.f}}}, "2 intervals for 12 holes"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Game7::CheckLevels(c.levels, 12).find(c.why), std::string::npos) << c.why;
    // An empty answer means that the records can be used.
    EXPECT_EQ(Game7::CheckLevels(SmashTuning::Levels(), SmashTuning::kColumns * SmashTuning::kRows), "");
    // With every interval longer than the opening, a pending close comes before the hole can open
    // again, so the early shutting forced in the test above does not arise in these levels.
    for (const GameLevel& level : SmashTuning::Levels())
        for (float interval : level.TimeIntervalHoles) EXPECT_GT(interval, SmashTuning::kTimeHide);
}

}  // namespace
