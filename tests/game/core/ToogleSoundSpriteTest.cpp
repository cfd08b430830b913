/*
 * Tests the settings switches and the delayed sound component against a booted sound system.
 * BootSound runs first, then an additive scene is loaded with the object under test. A click must
 * show in several places: the sprite, the saved record, the change event, and the counts of sounds
 * and vibrations. The last test drives the delayed sound by stepping time to either side of its
 * delay.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/sound/PlaySoundFX.h"
#include "game/core/sound/ToogleSoundSprite.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace {

using fifteen::testing::SoundManagerFixture;

class ToogleSoundSpriteTest : public SoundManagerFixture {
protected:
    // The scene builder hands the switch out through the captured pointer. Type, image and sprites
    // are set inside the builder, so they are in place before the frame stepped below. Additive
    // loading keeps the scenes that are already loaded.
    ToogleSoundSprite* AddToggle(TypeToogle type) {
        ToogleSoundSprite* toggle = nullptr;
        engine::SceneManager::LoadScene(RegisterScene([&](engine::Scene& s) {
                                            auto* go = engine::GameObject::Create("Toggle", s);
                                            toggle = go->AddComponent<ToogleSoundSprite>();
                                            toggle->_type = type;
                                            toggle->_img = go->AddComponent<engine::Image>();
                                            toggle->_spriteOnOff = {"On", "Off"};
                                        }),
                                        engine::LoadSceneMode::Additive);
        Step();
        return toggle;
    }
    // Parses the record afresh on each call, so a check after a click sees what that click saved.
    nlohmann::json Saved() { return nlohmann::json::parse(SavedRecord()); }
};

TEST_F(ToogleSoundSpriteTest, EachSwitchShowsSavesAndAnnouncesItsFlag) {
    struct Case {
        TypeToogle type;
        const char* key;
        engine::Event<bool>* event;
    };
    for (const Case& c : {Case{TypeToogle::ToogleHapic, "IsHapic", &EventManager::OnChangeHaptic},
                          Case{TypeToogle::ToogleSound, "IsSound", &EventManager::OnChangeSound},
                          Case{TypeToogle::TooggleMusic, "IsMusic", &EventManager::OnChangeMusic}}) {
        SCOPED_TRACE(c.key);
        BootSound();
        auto* toggle = AddToggle(c.type);
        EXPECT_TRUE(toggle->_isOn);
        EXPECT_EQ(toggle->_img->sprite, "On");
        std::vector<bool> heard;
        // The listener writes to a vector local to this round, so it must be removed before the
        // round ends or the event would keep a dangling reference.
        auto token = c.event->Add([&](bool on) { heard.push_back(on); });
        toggle->ClickMe();
        EXPECT_EQ(toggle->_img->sprite, "Off");
        EXPECT_EQ(Saved()[c.key], false);
        toggle->ClickMe();
        EXPECT_EQ(Saved()[c.key], true);
        EXPECT_EQ(heard, (std::vector<bool>{false, true}));
        c.event->Remove(token);
    }
}

TEST_F(ToogleSoundSpriteTest, SoundOffMutesMusicAtOnceWithoutAClickAndOnClicks) {
    BootSound();
    Sound().PlayMusicMX(MyLib::CategorySound::Mx_Game6);
    auto* toggle = AddToggle(TypeToogle::ToogleSound);
    toggle->ClickMe();
    EXPECT_TRUE(Sound()._sourceMX->mute());
    // The flag changes before the click sound is asked for: switching off is silent, and switching
    // on again is heard, which takes the count from 0 to 1.
    EXPECT_EQ(Plays("Fx_Click"), 0);
    toggle->ClickMe();
    EXPECT_FALSE(Sound()._sourceMX->mute());
    EXPECT_EQ(Plays("Fx_Click"), 1);
}

TEST_F(ToogleSoundSpriteTest, HapticsOffGivesNoVibrationForItsClickAndOnVibratesOnce) {
    BootSound();
    auto* toggle = AddToggle(TypeToogle::ToogleHapic);
    toggle->ClickMe();
    // The vibration follows the new haptic flag in the same way, while the click sound still plays
    // because sound is on.
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_EQ(Plays("Fx_Click"), 1);
    toggle->ClickMe();
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(platform::Journal::Find("Haptics")[0]->detail["preset"], "LightImpact");
}

TEST_F(ToogleSoundSpriteTest, MusicSwitchLeavesTheMusicPlaying) {
    BootSound();
    Sound().PlayMusicMX(MyLib::CategorySound::Mx_Mingle);
    AddToggle(TypeToogle::TooggleMusic)->ClickMe();
    // Unlike the sound switch, this one neither mutes nor stops the source that is playing.
    EXPECT_FALSE(Sound()._sourceMX->mute());
    EXPECT_TRUE(Sound()._sourceMX->isPlaying());
}

TEST_F(ToogleSoundSpriteTest, SavedOffShowsTheOffSprite) {
    // Booted this way the haptic flag is already off, so the switch must show it without a click.
    BootSound(true, false);
    auto* toggle = AddToggle(TypeToogle::ToogleHapic);
    EXPECT_FALSE(toggle->_isOn);
    EXPECT_EQ(toggle->_img->sprite, "Off");
}

TEST_F(ToogleSoundSpriteTest, PlaySoundFXPlaysItsSourceAfterTheDelayWhileSoundIsOn) {
    BootSound();
    for (bool isSound : {true, false}) {
        SCOPED_TRACE(isSound);
        // Set before the scene loads, so the component finds this round's value whenever it reads
        // the flag.
        DataManager::I()->GameData().IsSound = isSound;
        // Without this the two plays of the first round would still be counted in the silent one.
        audio().ClearJournal();
        engine::GameObject* go = nullptr;
        engine::SceneManager::LoadScene(
            RegisterScene([&](engine::Scene& s) {
                go = engine::GameObject::Create("Fx", s);
                go->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Tone("Ding", 660, 0.1f));
                go->AddComponent<PlaySoundFX>()->_delayTime = 0.5f;
            }),
            engine::LoadSceneMode::Additive);
        // 0.4 s is short of the 0.5 s delay, and the next 0.2 s passes it.
        StepSeconds(0.4);
        EXPECT_EQ(Plays("Ding"), 0);
        StepSeconds(0.2);
        EXPECT_EQ(Plays("Ding"), isSound ? 1 : 0);
        // Each enable plays again.
        go->SetActive(false);
        go->SetActive(true);
        StepSeconds(0.6);
        EXPECT_EQ(Plays("Ding"), isSound ? 2 : 0);
    }
}

}  // namespace
