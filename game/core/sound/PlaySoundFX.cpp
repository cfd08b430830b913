/*
 * Delays playback after each enable; the sound switch is read when the delay ends, and no data
 * manager means silence.
 */
#include "game/core/sound/PlaySoundFX.h"

#include "game/core/DataManager.h"

void PlaySoundFX::OnEnable() {
    Invoke([this] { PlayAudio(); }, _delayTime);
}

void PlaySoundFX::PlayAudio() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    auto* data = DataManager::I();
    if (auto* source = _audioSource.get(); source && data && data->GameData().IsSound) source->Play();
}
