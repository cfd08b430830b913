/*
 * Checks a sound player that looks its sources up by name: mute state, pitch, unknown and
 * duplicate names, and the end of its life with its scene. Most tests go through Boot, play by
 * name and then read the audio journal or the source itself. The journal is emptied at the end of
 * Boot, so what a test finds there comes from its own calls.
 */
#include <gtest/gtest.h>

#include "game/shell/sound/SoundManagerByString.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace {

using fifteen::testing::SoundManagerFixture;

class SoundManagerByStringTest : public SoundManagerFixture {
protected:
    // The sound setting comes first because the player takes its mute state from it at start. The
    // additive load keeps what BootSound loaded, and the step lets the player start before the
    // journal is emptied.
    SoundManagerByString* Boot(bool isSound) {
        BootSound(isSound);
        SoundManagerByString* player = nullptr;
        engine::SceneManager::LoadScene(
            RegisterScene([&](engine::Scene& s) { player = SoundManagerByString::Create(s); }),
            engine::LoadSceneMode::Additive);
        Step();
        audio().ClearJournal();
        return player;
    }
    // The result of Find is used unchecked, so the name must be one the player has.
    static engine::AudioSource* Source(SoundManagerByString* p, const std::string& name) {
        return p->Find(name)->audio.get();
    }
};

TEST_F(SoundManagerByStringTest, EveryNameTheMiniGamesPlayHasASource) {
    auto* player = Boot(true);
    for (const char* name :
         {"start", "win", "fire1", "fire2", "hit1", "hit2", "search", "enem", "collect_cube"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(player->Find(name), nullptr);
        ASSERT_NE(Source(player, name), nullptr);
        EXPECT_EQ(Source(player, name)->gameObject()->name(), name);
        player->Play(name);
        // Plays counts by clip name, so this also requires the clip to carry the same name as its
        // entry.
        EXPECT_EQ(Plays(name), 1);
    }
}

TEST_F(SoundManagerByStringTest, SoundOffAtStartMutesEverySourceUntilSwitchedOn) {
    auto* player = Boot(false);
    for (const auto& entry : player->sounds) EXPECT_TRUE(entry.audio->mute()) << entry.name;
    player->Play("win");
    // Searching backwards from position 0 can only match at the very beginning, so this is a
    // prefix test. A muted play is still journalled, with volume 0.
    EXPECT_EQ(audio().journal().back().rfind("play win volume=0 ", 0), 0u);
    EventManager::ChangeSound(true);
    for (const auto& entry : player->sounds) EXPECT_FALSE(entry.audio->mute()) << entry.name;
}

TEST_F(SoundManagerByStringTest, UnknownNamesDoNothing) {
    auto* player = Boot(true);
    player->Play("nope");
    player->sPlay("nope", 2.f);
    player->stop("nope");
    EXPECT_TRUE(audio().journal().empty());
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SoundManagerByStringTest, CollectCubeRisesWithinASecondAndStartsAgainAfterAPause) {
    auto* player = Boot(true);
    auto* cube = Source(player, "collect_cube");
    std::vector<float> pitches;
    // The plays fall at 0, 0.5 and 1.0 seconds, each within a second of the last, so the pitch
    // climbs by 0.01 a time. The half second after the third play plus the 1.5 below make a pause
    // of 2 seconds, and the fourth play is back at 1.00.
    for (int i = 0; i < 3; ++i) {
        player->Play("collect_cube");
        pitches.push_back(cube->pitch());
        StepSeconds(0.5);
    }
    StepSeconds(1.5);
    player->Play("collect_cube");
    pitches.push_back(cube->pitch());
    ASSERT_EQ(pitches.size(), 4u);
    EXPECT_NEAR(pitches[0], 1.00f, 1e-5f);
    EXPECT_NEAR(pitches[1], 1.01f, 1e-5f);
    EXPECT_NEAR(pitches[2], 1.02f, 1e-5f);
    EXPECT_NEAR(pitches[3], 1.00f, 1e-5f);
    // Other names keep their pitch while the ramp runs.
    player->Play("hit1");
    EXPECT_NEAR(Source(player, "hit1")->pitch(), 1.f, 1e-5f);
}

TEST_F(SoundManagerByStringTest, sPlaySetsThePitchAndStopStops) {
    auto* player = Boot(true);
    player->sPlay("enem", 1.4f);
    EXPECT_NEAR(Source(player, "enem")->pitch(), 1.4f, 1e-5f);
    EXPECT_TRUE(Source(player, "enem")->isPlaying());
    player->stop("enem");
    EXPECT_FALSE(Source(player, "enem")->isPlaying());
}

TEST_F(SoundManagerByStringTest, ATwiceListedNameIsLoggedAndTheFirstKept) {
    BootSound(true);
    SoundManagerByString* player = nullptr;
    LoadScene([&](engine::Scene& s) {
        player = engine::GameObject::Create("Player", s)->AddComponent<SoundManagerByString>();
        // The two entries share a name and differ in clip, so the play counts of a and b tell
        // which one was kept.
        player->sounds.push_back({"hit1", 1.f, engine::AudioClip::Tone("a", 300, 0.1f), 1.f, {}});
        player->sounds.push_back({"hit1", 1.f, engine::AudioClip::Tone("b", 600, 0.1f), 1.f, {}});
    });
    player->Play("hit1");
    EXPECT_EQ(Plays("a"), 1);
    EXPECT_EQ(Plays("b"), 0);
    EXPECT_EQ(errorCount(), 1);
}

TEST_F(SoundManagerByStringTest, EndsWithItsSceneAndIsNotReachedAfterwards) {
    Boot(true);
    ASSERT_NE(SoundManagerByString::I(), nullptr);
    LoadScene([](engine::Scene&) {});
    Step();
    EXPECT_EQ(SoundManagerByString::I(), nullptr);
    // The event is sent after the player is gone; a listener left registered would be called on a
    // destroyed object.
    EventManager::ChangeSound(false);  // its listener went with it
    EXPECT_EQ(errorCount(), 0);
}

}  // namespace
