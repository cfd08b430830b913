/*
 * Checks the rules of the level one by one: which rooms are special, how many bots each gets,
 * which settings are refused, how the clock reads and where bots start and run. Plain functions
 * are called directly with small tables of cases, and the rest boots the lobby and calls the
 * managers by hand, without tapping start. Order matters there: the ring's yaw is set before the
 * special rooms are chosen, and the rooms are played before the bots run, as the bots are shared
 * out by the rooms' counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/EventManager.h"
#include "game/minigames/game15_mingle/BotManager.h"
#include "game/minigames/game15_mingle/CountdownView.h"
#include "game/minigames/game15_mingle/PanelInGame.h"
#include "game/minigames/game15_mingle/RoomManager.h"
#include "tests/game/game15_mingle/MingleFixture.h"

namespace {

using fifteen::testing::MingleFixture;
using Game15::RoomManager;

class MingleRulesTest : public MingleFixture {};

TEST_F(MingleRulesTest, SpecialRoomsStartAtTheRoomTheCarrierTurnedInFrontOfThePlayer) {
    Boot();
    const struct {
        float yaw;
        int start;
    } cases[] = {{0.f, 0},     {5.f, 0},    {5.7f, 1},    {16.875f, 2},
                 {28.125f, 2}, {180.f, 16}, {343.2f, 31}, {359.9f, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoomManager::StartIndexForYaw(c.yaw, 32), c.start) << c.yaw;
        // A tie read back through the carrier's rotation may land either side of it.
        if (std::fmod(c.yaw / RoomManager::kRoomStep, 1.f) == 0.5f) continue;
        Rooms().roomRotation->transform()->SetEulerAngles({0, c.yaw, 0});
        Rooms().GetSpecialRoom();
        ASSERT_EQ(Rooms().specialRooms.size(), 8u);
        EXPECT_EQ(Rooms().specialRooms[0].get(), Rooms().rooms[static_cast<std::size_t>(c.start)].get())
            << c.yaw;
    }
    // Whatever the turn, the first special room stands in front of the player's start.
    for (float yaw : {0.f, 47.f, 133.f, 290.f}) {
        Rooms().roomRotation->transform()->SetEulerAngles({0, yaw, 0});
        Rooms().GetSpecialRoom();
        const engine::Vector3 at = Rooms().specialRooms[0]->transform()->position();
        // The nearest room can be half a step off, 5.625 degrees, so 6 leaves a little room for
        // rounding.
        EXPECT_LT(std::abs(std::atan2(at.x, at.z)), glm::radians(6.f)) << yaw;
    }
}

// The start comes first, then half the count on one side, then the rest on the other; the flag
// picks rising indices first. Eight rooms from 0 without it give four downwards, wrapping to 31,
// and three upwards. A count of 1 leaves only the start.
TEST_F(MingleRulesTest, RingIndicesWrapBothWays) {
    Boot();
    EXPECT_EQ(Rooms().GetRooms(0, 8, false), (std::vector<int>{0, 31, 30, 29, 28, 1, 2, 3}));
    EXPECT_EQ(Rooms().GetRooms(5, 8, true), (std::vector<int>{5, 6, 7, 8, 9, 4, 3, 2}));
    EXPECT_EQ(Rooms().GetRooms(31, 3, false), (std::vector<int>{31, 30, 0}));
    EXPECT_EQ(Rooms().GetRooms(7, 1, false), (std::vector<int>{7}));
    EXPECT_EQ(Rooms().GetNextRoomIndex(31), 0);
    EXPECT_EQ(Rooms().GetPreRoomIndex(0), 31);
}

// For groups of n the counts are n - 1 three times, n three times and n - 2 twice, never below
// zero: groups of 1 leave the last two rooms at 0, not -1.
TEST_F(MingleRulesTest, BotCountsMakeThreeRoomsOneShortThreeFullAndTwoShortOfTwo) {
    Boot();
    Rooms().GetSpecialRoom();
    const struct {
        int n;
        std::vector<int> counts;
    } cases[] = {{4, {3, 3, 3, 4, 4, 4, 2, 2}},
                 {1, {0, 0, 0, 1, 1, 1, 0, 0}},
                 {2, {1, 1, 1, 2, 2, 2, 0, 0}},
                 {5, {4, 4, 4, 5, 5, 5, 3, 3}}};
    for (const auto& c : cases) {
        Rooms().GetBotCountInSpecialRooms(c.n);
        EXPECT_EQ(Rooms().botCountInSpecialRooms, c.counts) << "groups of " << c.n;
    }
}

// Needs no booted scene. Each case breaks one setting and looks for a fragment of the message;
// groups of 7 fail against 6 spots, and mingles are numbered from zero, so the second entry is
// mingle 1.
TEST_F(MingleRulesTest, TheBuilderRefusesAnUnplayableRingOrGroupSizes) {
    EXPECT_EQ(Game15::CheckMingleScene({4, 3, 5, 2}, 32, 6, 8), "");
    const struct {
        std::vector<int> mingles;
        int rooms, spots, special;
        const char* why;
    } cases[] = {{{}, 32, 6, 8, "no mingles"},
                 {{4, 0}, 32, 6, 8, "mingle 1 asks for groups of 0"},
                 {{7}, 32, 6, 8, "groups of 7"},
                 {{4}, 31, 6, 8, "31 rooms"},
                 {{4}, 32, 6, 33, "specialRoomCount 33"}};
    for (const auto& c : cases)
        EXPECT_NE(Game15::CheckMingleScene(c.mingles, c.rooms, c.spots, c.special).find(c.why),
                  std::string::npos)
            << c.why;
}

// Both views have their own converter, so one table holds them to the same text: 75 seconds is one
// minute and 15, shown as 01:15.
TEST_F(MingleRulesTest, ClockTextIsMinutesAndSecondsOfTwoDigits) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{10, "00:10"}, {0, "00:00"}, {75, "01:15"}, {600, "10:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Game15::CountdownView::ConvertTime(c.seconds), c.text);
        EXPECT_EQ(Game15::PanelInGame::ConvertToClockTime(c.seconds), c.text);
    }
}

TEST_F(MingleRulesTest, TheCountdownStartsASecondAboveTheRunAndBeepsEachSecond) {
    Boot();
    Game15::CountdownView& view = *Control().countdownView;
    view.gameObject()->transform()->parent()->gameObject()->SetActive(true);  // the in-game panel
    // An 11 second count shows 00:10 at once and 00:00 after the last second, with one beep for
    // each second passed, 11 in all.
    view.Show(11.f);
    EXPECT_EQ(view.timeText->text, "00:10");
    const int before = Plays("Beep");
    // The extra 0.02 steps just past the second, so the result does not hang on the exact frame.
    StepSeconds(1.02);
    EXPECT_EQ(view.timeText->text, "00:09");
    EXPECT_EQ(Plays("Beep") - before, 1);
    StepSeconds(10.0);
    EXPECT_EQ(view.timeText->text, "00:00");
    EXPECT_EQ(Plays("Beep") - before, 11);
    EXPECT_FALSE(view.IsCounting());

    // The sound switched off silences the beep at once; on again restores it.
    view.Show(4.f);
    EventManager::ChangeSound(false);
    StepSeconds(2.02);
    EXPECT_EQ(Plays("Beep") - before, 11);
    EventManager::ChangeSound(true);
    StepSeconds(1.0);
    EXPECT_EQ(Plays("Beep") - before, 12);
}

TEST_F(MingleRulesTest, BotsStartInTheRingAroundTheMiddleFacingOutwards) {
    // The positions are random, so many are drawn to test both radii; the small tolerance allows
    // for float rounding.
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = Game15::BotManager::GetRandomPositionInAnnulus({0, 0, 0}, 8.f, 30.f);
        EXPECT_FLOAT_EQ(p.y, 0.61f);
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        EXPECT_GE(r, 8.f - 1e-3f);
        EXPECT_LE(r, 30.f + 1e-3f);
    }
    Boot();
    for (const auto& ref : Control().botManager->aliveBots) {
        const engine::Transform* t = ref->transform();
        const engine::Vector3 out = glm::normalize(engine::Vector3{t->position().x, 0, t->position().z});
        // A dot product above 0.99 means the bot faces within about 8 degrees of straight
        // outwards.
        EXPECT_GT(glm::dot(t->forward(), out), 0.99f) << ref->gameObject()->name();
    }
}

TEST_F(MingleRulesTest, TwentyLivingBotsAllRunInOrderAndFortyLeaveFifteenToWander) {
    Boot();
    Game15::BotManager& bots = *Control().botManager;
    // Groups of 4 make 3 x 3 + 3 x 4 + 2 x 2 = 25 places, so 15 of the 40 bots are left over,
    // beginning with index 25.
    Rooms().Play(4);  // 25 places
    bots.Run();
    EXPECT_EQ(bots.totalBotInRooms, 25);
    EXPECT_EQ(bots.botInRooms.size(), 25u);
    EXPECT_EQ(bots.botOutRooms.size(), 15u);
    EXPECT_EQ(bots.botOutRooms.front().get(), bots.bots[25].get()) << "the first 25 in scene order run";

    Rooms().Init();
    for (int i = 0; i < 20; ++i) bots.bots[static_cast<std::size_t>(i)]->TakeDamage();
    // Called after the deaths, so that the list of living bots is down to 20. That is fewer than
    // the 25 places, so all of them run and none wanders.
    bots.Init();
    ASSERT_EQ(bots.aliveBots.size(), 20u);
    Rooms().Play(4);
    bots.Run();
    EXPECT_TRUE(bots.botOutRooms.empty());
    ASSERT_EQ(bots.botInRooms.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(bots.botInRooms[i].get(), bots.aliveBots[i].get()) << i;
    EXPECT_EQ(bots.roomsForBot[0].get(), Rooms().specialRooms[0].get());
}

}  // namespace
