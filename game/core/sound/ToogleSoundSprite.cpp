/*
 * A switch whose picture follows one saved flag, chosen by _type. Start copies the flag into
 * _isOn, and ClickMe flips it, writes it back, raises the matching event, saves, and then gives
 * haptic and click feedback.
 */
#include "game/core/sound/ToogleSoundSprite.h"

#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/Log.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"

void ToogleSoundSprite::Start() {
    auto* data = DataManager::I();
    const ::GameData saved = data ? data->GameData() : ::GameData{};
    switch (_type) {
        case TypeToogle::ToogleHapic:
            _isOn = saved.IsHapic;
            break;
        case TypeToogle::ToogleSound:
            _isOn = saved.IsSound;
            break;
        case TypeToogle::TooggleMusic:
            _isOn = saved.IsMusic;
            break;
    }
    ShowSprite();
}

// Without saved data it returns before flipping, so the picture stays true. The flag is stored
// before the click sound is requested, because PlaySoundFX reads it: turning sound from on to off
// stores false and stays silent, while turning it on clicks.
void ToogleSoundSprite::ClickMe() {
    auto* data = DataManager::I();
    if (!data) {
        Log::Error("ToogleSoundSprite: no saved data to switch");
        return;
    }
    _isOn = !_isOn;
    ShowSprite();
    // Must be a reference: SaveData would miss changes made to a copy.
    auto& game = data->GameData();
    switch (_type) {
        case TypeToogle::TooggleMusic:
            game.IsMusic = _isOn;
            EventManager::ChangeMusic(_isOn);
            break;
        case TypeToogle::ToogleSound:
            game.IsSound = _isOn;
            EventManager::ChangeSound(_isOn);
            break;
        case TypeToogle::ToogleHapic:
            game.IsHapic = _isOn;
            EventManager::ChangeHaptic(_isOn);
            break;
    }
    data->SaveData();
    if (auto* haptic = HapticManager::I()) haptic->PlayHaptic(platform::HapticPreset::LightImpact);
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click, 0);
}

void ToogleSoundSprite::ShowSprite() {
    // The index is inverted: on picks 0, off picks 1.
    if (auto* img = _img.get()) img->sprite = _spriteOnOff[_isOn ? 0 : 1];
}
