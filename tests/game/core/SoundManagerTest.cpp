/*
 * Checks that sound effects, music and haptics obey their saved switches, and that the sound table
 * is complete. Most tests boot the managers from saved data, ask for sounds and then read the null
 * audio device's journal, where a started clip leaves a line even when its source is muted. Others
 * swap in a table of their own, or check how the round flow's sound hooks behave with a manager,
 * after its removal, and with a recorder in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/sound/SoundLibrary.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace {

using fifteen::testing::SoundManagerFixture;
using MyLib::CategorySound;

class SoundManagerTest : public SoundManagerFixture {};

TEST_F(SoundManagerTest, EffectsPlayOnTheChosenSourceOnlyWhileSoundIsOn) {
    BootSound(true);
    Sound().PlaySoundFX(CategorySound::Fx_Click, 0);
    Sound().PlaySoundFX(CategorySound::Fx_Win, 1);
    EXPECT_EQ(Plays("Fx_Click"), 1);
    EXPECT_EQ(Plays("Fx_Win"), 1);

    EventManager::ChangeSound(false);
    // The event and the saved switch are separate, so both are turned off here.
    DataManager::I()->GameData().IsSound = false;
    Sound().PlaySoundFX(CategorySound::Fx_Click, 0);
    Sound().PlaySoundFX(CategorySound::Fx_Click, 1);
    // The count stays at 1 for both sources, so no start was requested at all. Muting alone would
    // not give that, as muted music still appears in the journal.
    EXPECT_EQ(Plays("Fx_Click"), 1);
}

TEST_F(SoundManagerTest, SoundOffAtStartMutesMusicAndFirstEffectSourceAndMusicStartsMuted) {
    BootSound(false);
    EXPECT_TRUE(Sound()._sourceMX->mute());
    EXPECT_TRUE(Sound()._sourceFX->mute());
    // The second effect source is not muted by the switch at start.
    EXPECT_FALSE(Sound()._sourceFX_2->mute());

    Sound().PlayMusicMX(CategorySound::Mx_Game4);
    // Muted music is still started, so that it can become audible later at the right place in the
    // track.
    EXPECT_EQ(Plays("Mx_Game4"), 1);
    EXPECT_TRUE(Sound()._sourceMX->isPlaying());
    StepSeconds(0.5);
    const float position = Sound()._sourceMX->time();
    // The track advances while muted. The bound sits a little below the 0.5 s stepped to leave
    // room for frame timing.
    EXPECT_GT(position, 0.4f);

    // Turning sound on makes the running track audible without restarting it.
    EventManager::ChangeSound(true);
    EXPECT_FALSE(Sound()._sourceMX->mute());
    EXPECT_FALSE(Sound()._sourceFX->mute());
    EXPECT_EQ(Plays("Mx_Game4"), 1);
    // Together with the unchanged play count, a position that has not gone back shows that the
    // track was not restarted.
    EXPECT_GE(Sound()._sourceMX->time(), position);
}

TEST_F(SoundManagerTest, FirstRowOfACategoryWins) {
    auto table = std::make_shared<SoundData>();
    // The two clips have different names, so the journal tells which row was used.
    table->Add(CategorySound::Fx_Click, engine::AudioClip::Tone("first", 440, 0.05f));
    table->Add(CategorySound::Fx_Click, engine::AudioClip::Tone("second", 880, 0.05f));
    // Only the sound manager is created here, and its table is replaced before anything is played.
    LoadScene([&](engine::Scene& s) { MyLib::SoundManager::Create(s)->_soundData = table; });
    Sound().PlaySoundFX(CategorySound::Fx_Click, 0);
    EXPECT_EQ(Plays("first"), 1);
    EXPECT_EQ(Plays("second"), 0);
}

TEST_F(SoundManagerTest, ACategoryWithoutAClipIsLoggedAndPlaysNothing) {
    auto table = std::make_shared<SoundData>();
    LoadScene([&](engine::Scene& s) { MyLib::SoundManager::Create(s)->_soundData = table; });
    Sound().PlaySoundFX(CategorySound::Fx_Click, 0);
    Sound().PlayMusicMX(CategorySound::Mx_Tension);
    // One error for the effect and one for the music.
    EXPECT_EQ(errorCount(), 2);
    EXPECT_TRUE(audio().journal().empty());
}

TEST_F(SoundManagerTest, RoundFlowReachesTheManagerOnlyWhileItExists) {
    // Clears the recording hook before the managers boot, so that they can put in their own; a
    // hook that is already there would be kept.
    ServiceHooks::Reset();
    BootSound(true);
    Sound().PlayMusicMX(CategorySound::Mx_Game3);
    ServiceHooks::Sound().StopMusic();
    EXPECT_FALSE(Sound()._sourceMX->isPlaying());

    engine::Object::Destroy(Sound().gameObject());
    // Lets the destruction finish, so the hook calls below find no manager and must do nothing.
    Step();
    EXPECT_EQ(MyLib::SoundManager::I(), nullptr);
    ServiceHooks::Sound().StopMusic();  // no manager: nothing, no error
    ServiceHooks::Sound().StopFX();
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SoundManagerTest, ARecordingHookPutInFirstIsKept) {
    BootSound(true);
    ServiceHooks::Sound().StopMusic();
    // The call reached the recorder, so booting the manager did not replace a hook that was set
    // earlier.
    EXPECT_EQ(calls->calls, std::vector<std::string>{"StopMusic"});
}

TEST_F(SoundManagerTest, EveryCategoryHasItsOwnAudibleClip) {
    auto table = SoundLibrary::Default();
    ASSERT_EQ(table->SoundObjects().size(), static_cast<std::size_t>(MyLib::kCategorySoundCount));
    // Collects clip addresses, so two categories sharing one clip would make the set smaller than
    // the table.
    std::set<const engine::AudioClip*> distinct;
    for (int i = 0; i < MyLib::kCategorySoundCount; ++i) {
        const auto& row = table->SoundObjects()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.name);
        // Rows are in enum order, so a category's number is also its row index.
        EXPECT_EQ(static_cast<int>(row.type), i);
        EXPECT_EQ(row.name, MyLib::CategorySoundName(row.type));
        // Stops the test here on a missing clip, because the lines below dereference it.
        ASSERT_TRUE(row.audioClip);
        EXPECT_EQ(row.audioClip->name(), row.name);
        EXPECT_GT(row.audioClip->length(), 0.02f);
        EXPECT_LT(row.audioClip->length(), 8.f);
        int peak = 0;
        // Widened to int before abs, so that the lowest sample value has a positive counterpart.
        for (auto s : row.audioClip->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 4000);  // above -18 dBFS: quiet clips still heard over the mix
        distinct.insert(row.audioClip.get());
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(MyLib::kCategorySoundCount));
    EXPECT_EQ(MyLib::CategorySoundName(CategorySound::Fx_Voice_TugOfWall), "Fx_Voice_TugOfWall");
    // A number that has no category gets a fallback name.
    EXPECT_EQ(MyLib::CategorySoundName(static_cast<CategorySound>(33)), "Unknown");
}

TEST_F(SoundManagerTest, HapticsPlayOnlyWhileTheSwitchIsOn) {
    BootSound(true, false);
    HapticManager::I()->PlayHaptic(platform::HapticPreset::Success);
    EXPECT_EQ(Vibrations(), 0);
    // Changed in the saved data without any event, so the manager must read the switch at the time
    // of the call.
    DataManager::I()->GameData().IsHapic = true;
    HapticManager::I()->PlayHaptic(platform::HapticPreset::Failure);
    ASSERT_EQ(Vibrations(), 1);
    // The first recorded entry is Failure, so the earlier Success request left no trace.
    EXPECT_EQ(platform::Journal::Find("Haptics", "PlayPreset")[0]->detail["preset"], "Failure");
}

TEST_F(SoundManagerTest, DuplicateManagerIsRemovedWithTheQualifiedName) {
    BootSound(true);
    auto* first = &Sound();
    // The first manager outlives this load and meets the new one, which has to give way.
    LoadScene([](engine::Scene& s) { MyLib::SoundManager::Create(s); });
    Step();
    EXPECT_EQ(MyLib::SoundManager::I(), first);
    EXPECT_TRUE(log().Contains("Instance of <MyLib.SoundManager> already exist, so destroy it!"));
}

}  // namespace
