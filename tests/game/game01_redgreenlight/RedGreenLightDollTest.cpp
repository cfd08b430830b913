#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/sound/SoundLibrary.h"
#include "game/shell/sound/SoundManagerByString.h"
#include "tests/game/game01_redgreenlight/RedGreenLightFixture.h"

namespace {

using fifteen::testing::RedGreenLightFixture;

class RedGreenLightDollTest : public RedGreenLightFixture {
protected:
    // Play begun, with time enough for many cycles and a player who never moves.
    void BootAndPlay(bool wonBefore) {
        engine::Prefs::SetInt(Game1Keys::kWinGame1, wonBefore ? 1 : 0);
        Boot();
        TapToPlay();
        Ui()->timeCountDown = 1000.f;
    }
    static float SongPitch() { return SoundManagerByString::I()->Find("enem")->audio->pitch(); }
};

struct CycleCase {
    const char* name;
    bool wonBefore;
    std::vector<float> pitches;
};

class SongAndTurnByCycle : public RedGreenLightDollTest, public ::testing::WithParamInterface<CycleCase> {};

// Each green light sings faster and each red light turns faster, up to the fifth cycle.
TEST_P(SongAndTurnByCycle, FollowTheTable) {
    const CycleCase c = GetParam();
    BootAndPlay(c.wonBefore);
    std::vector<float> pitches;
    std::vector<int> cycles;
    std::vector<float> turnSpeeds;
    bool wasGreen = false;
    for (int frame = 0; frame < 60 * 60 && pitches.size() < c.pitches.size(); ++frame) {
        enemCtr* doll = Doll();
        ASSERT_NE(doll, nullptr) << "the play ended at frame " << frame;
        if (doll->firsttime && !wasGreen) {
            pitches.push_back(SongPitch());
            cycles.push_back(doll->i);
        }
        wasGreen = doll->firsttime;
        const float before = doll->Heading();
        const bool turningToField = doll->endcount && !doll->startturn && before > enemCtr::kFacingFieldHeading + 40;
        Step();
        if (turningToField && static_cast<int>(turnSpeeds.size()) < static_cast<int>(cycles.size()))
            turnSpeeds.push_back((before - doll->Heading()) / static_cast<float>(frameDt));
    }
    ASSERT_EQ(pitches.size(), c.pitches.size());
    for (std::size_t k = 0; k < pitches.size(); ++k) {
        EXPECT_NEAR(pitches[k], c.pitches[k], 1e-4) << "cycle " << k + 1;
        EXPECT_EQ(cycles[k], std::min<int>(static_cast<int>(k) + 1, 5)) << "cycle " << k + 1;
    }
    for (std::size_t k = 0; k < turnSpeeds.size(); ++k)
        EXPECT_NEAR(turnSpeeds[k], 75.f * static_cast<float>(cycles[k]), 0.5f) << "cycle " << k + 1;
    EXPECT_GE(turnSpeeds.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, SongAndTurnByCycle,
    ::testing::Values(CycleCase{"NeverWon", false, {1.0f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.6f}},
                      CycleCase{"WonBefore", true, {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.0f}}),
    [](const auto& info) { return info.param.name; });

// Her song lasts as long as a green light at normal speed, so it ends as she turns.
TEST_F(RedGreenLightDollTest, TheSongLastsAGreenLight) {
    const auto song = SoundLibrary::NamedClip("enem");
    ASSERT_NE(song, nullptr);
    EXPECT_NEAR(song->length(), enemCtr::kSongLength, 0.01f);
}

TEST_F(RedGreenLightDollTest, TheWindowOpensAQuarterSecondIntoRedWhileSheIsStillTurning) {
    BootAndPlay(false);
    ASSERT_TRUE(StepUntil([] { return Doll()->animcor; }, 60 * 6));
    EXPECT_FALSE(Doll()->isStartCountDie);
    EXPECT_TRUE(Ui()->red->activeSelf());
    EXPECT_FALSE(Ui()->green->activeSelf());
    EXPECT_TRUE(Ui()->_redWarning->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(Doll()->isStartCountDie);
    StepSeconds(0.1);
    EXPECT_TRUE(Doll()->isStartCountDie);
    EXPECT_GT(Doll()->Heading(), enemCtr::kFacingFieldHeading + 100) << "75 deg/s: far from facing the field yet";
    StepSeconds(2.2);
    EXPECT_LE(Doll()->Heading(), enemCtr::kFacingFieldHeading);
    // Back at the wall the window closes and green light comes back.
    ASSERT_TRUE(StepUntil([] { return !Doll()->animcor; }, 60 * 6));
    EXPECT_FALSE(Doll()->isStartCountDie);
    EXPECT_TRUE(Ui()->green->activeSelf());
    EXPECT_FALSE(Ui()->_redWarning->activeSelf());
    EXPECT_NEAR(Doll()->mytimer, 3.1f / 0.8f, 1e-4);
}

// A long frame at the fastest turn must not carry her past the wall into another full turn.
TEST_F(RedGreenLightDollTest, TheTurnBackStopsAtTheWallOnALongFrame) {
    BootAndPlay(true);
    ASSERT_TRUE(StepUntil([] { return Doll()->animcor; }, 60 * 6));
    enemCtr* doll = Doll();
    doll->i = 5;  // 375 deg/s
    ASSERT_TRUE(StepUntil([doll] { return doll->startturn; }, 60 * 6));
    ASSERT_TRUE(StepUntil([doll] { return doll->Heading() > 340.f || !doll->startturn; }, 60 * 2));
    ASSERT_TRUE(doll->startturn);
    frameDt = 0.1;  // 37.5 degrees in one frame
    Step();
    EXPECT_FALSE(doll->isStartCountDie) << "heading " << doll->Heading();
    EXPECT_FALSE(doll->startturn);
    EXPECT_NEAR(doll->Heading(), enemCtr::kDefaultHeading, 1e-3);
}

// After a revive the warning shows again at the next red light (and at once during this one).
TEST_F(RedGreenLightDollTest, TheWarningComesBackAfterARevive) {
    BootAndPlay(false);
    ASSERT_TRUE(StepUntil([] { return Doll()->isStartCountDie; }, 60 * 6));
    KeyDown(engine::Key::W);
    KeyUp(engine::Key::W);
    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 60 * 5));
    EXPECT_TRUE(Doll()->_isStopGame);
    AcceptRevive();
    EXPECT_FALSE(Doll()->_isStopGame);
    EXPECT_TRUE(Ui()->_redWarning->activeSelf()) << "she is still looking";
}

}  // namespace
