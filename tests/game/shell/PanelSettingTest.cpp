/*
 * Works the settings panel by taps and checks what each switch governs, the flag it leaves in the
 * saved record and the sprite it shows. Tests go through BootLevel() and then Open(), which waits
 * for the panel before the first tap. Anything the boot must find, such as a saved record, is put
 * in place before BootLevel().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/sound/ToogleSoundSprite.h"
#include "game/shell/ui/ShellUi.h"
#include "tests/game/shell/ShellPanelsFixture.h"

namespace {

using fifteen::testing::ShellPanelsFixture;

class PanelSettingTest : public ShellPanelsFixture {
protected:
    void Open() {
        setting.panel->ActiveMe();
        StepSeconds(0.4);
    }
    // Reads the stored record, not the live data, so a switch that changed only memory fails. A
    // missing key fails too: it reads as null, and get<bool> throws on that.
    bool SavedFlag(const char* key) { return nlohmann::json::parse(SavedRecord())[key].get<bool>(); }
};

TEST_F(PanelSettingTest, OpeningAndClosingTwiceIsAnnouncedEachTime) {
    std::vector<bool> heard;
    PanelSetting::OnShowHide.Add([&](bool shown) { heard.push_back(shown); });
    BootLevel();
    for (int i = 0; i < 2; ++i) {
        Open();
        TapOn(setting.closeButton);
        StepSeconds(0.4);
    }
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(setting.panel->gameObject()->activeSelf());
}

TEST_F(PanelSettingTest, SoundSwitchTappedOffMutesSavesAndShowsOff) {
    BootLevel();
    Sound().PlayMusicMX(MyLib::CategorySound::Mx_Game4);
    Open();
    TapOn(setting.sound);
    EXPECT_TRUE(Sound()._sourceMX->mute());
    EXPECT_FALSE(SavedFlag("IsSound"));
    EXPECT_EQ(setting.sound->_img->sprite, ShellUi::kSwitchOff);
    // The tap that turns sound off is already silent, while the one that turns it back on is
    // heard, so the new flag governs the tap's own click.
    EXPECT_EQ(Plays("Fx_Click"), 0);
    // The start panel's button now clicks silently too.
    start.panel->PlayFXClick();
    EXPECT_EQ(Plays("Fx_Click"), 0);
    TapOn(setting.sound);
    EXPECT_FALSE(Sound()._sourceMX->mute());
    EXPECT_TRUE(SavedFlag("IsSound"));
    EXPECT_EQ(Plays("Fx_Click"), 1);
}

TEST_F(PanelSettingTest, HapticAndMusicSwitchesSaveAndObey) {
    BootLevel();
    Open();
    TapOn(setting.haptic);
    EXPECT_FALSE(SavedFlag("IsHapic"));
    EXPECT_EQ(Vibrations(), 0);
    TapOn(setting.music);
    EXPECT_FALSE(SavedFlag("IsMusic"));
    // Tapping another switch does not vibrate either while haptics are off; only the tap that
    // turns them on again does.
    EXPECT_EQ(Vibrations(), 0);
    TapOn(setting.haptic);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(PanelSettingTest, SwitchesShowTheSavedFlagsWhenFirstOpened) {
    // The flags are mixed on purpose: switches that ignored the record and all showed the same
    // default would get at least one wrong.
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"IsSound":false,"IsMusic":true,"IsHapic":false})");
    BootLevel();
    Open();
    EXPECT_EQ(setting.sound->_img->sprite, ShellUi::kSwitchOff);
    EXPECT_EQ(setting.music->_img->sprite, ShellUi::kSwitchOn);
    EXPECT_EQ(setting.haptic->_img->sprite, ShellUi::kSwitchOff);
}

}  // namespace
