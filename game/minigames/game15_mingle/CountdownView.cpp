/*
 * Counts down on screen, with a beep for each whole second passed. Show sets the time and starts
 * it, Update advances it, and StopCountdown or Hide ends it early. The audio source follows the
 * sound setting, read once in Awake and then by event while enabled.
 */
#include "game/minigames/game15_mingle/CountdownView.h"

#include <cstdio>

#include "game/core/DataManager.h"
#include "game/core/EventManager.h"

namespace Game15 {

void CountdownView::Awake() {
    DataManager* data = DataManager::I();
    if (engine::AudioSource* source = audioSource.get())
        source->SetEnabled(!data || data->GameData().IsSound);
}

void CountdownView::OnEnable() {
    EventManager::OnChangeSound.Add(this, &CountdownView::OnChangeMusic);
}

void CountdownView::OnDisable() {
    EventManager::OnChangeSound.Remove(this, &CountdownView::OnChangeMusic);
}

void CountdownView::OnChangeMusic(bool isOn) {
    if (engine::AudioSource* source = audioSource.get()) source->SetEnabled(isOn);
}

std::string CountdownView::ConvertTime(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void CountdownView::SetText(const std::string& text) {
    if (engine::Text* t = timeText.get()) t->text = text;
}

void CountdownView::Show(float seconds) {
    gameObject()->SetActive(true);
    _time = seconds;
    _reference = seconds;
    _counting = true;
    // The label runs a second ahead: Show(10) displays 00:09 at once and 00:08 after the first
    // second.
    SetText(ConvertTime(static_cast<int>(seconds) - 1));
}

void CountdownView::Update() {
    if (!_counting) return;
    // Tested before time is taken off, so the frame that crosses zero still gets its last beep.
    if (_time <= 0) {
        _counting = false;
        return;
    }
    _time -= engine::Time::deltaTime();
    // A long frame catches up: 2.5 seconds gives two beeps and carries the half second over.
    while (_reference - _time >= 1.f) {
        _reference -= 1.f;
        engine::AudioSource* source = audioSource.get();
        if (source && source->isActiveAndEnabled() && beepClip) source->PlayOneShot(beepClip);
        SetText(ConvertTime(static_cast<int>(_time < 0 ? 0 : _time)));
    }
}

void CountdownView::StopCountdown() {
    _counting = false;
}

void CountdownView::Hide() {
    StopCountdown();
    gameObject()->SetActive(false);
}

}  // namespace Game15
