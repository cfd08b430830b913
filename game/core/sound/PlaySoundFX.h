#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// Plays its audio source a moment after each enable, while sound is on.
class PlaySoundFX : public engine::Behaviour {
public:
    // Its own source when not set.
    engine::Ref<engine::AudioSource> _audioSource;
    // Game time.
    float _delayTime = 0.f;

    void OnEnable() override;
    void PlayAudio();
};
