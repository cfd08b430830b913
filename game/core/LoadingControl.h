#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// The loading scene's flow: plays the loading music once the saved data is in (when music is on),
// gives the ad layer time to start, asks for the app-open ad, takes the level order from remote
// configuration and passes to the level at the saved index.
class LoadingControl : public engine::Behaviour {
public:
    static constexpr float kWaitBeforeAppOpenAd = 5.5f;
    static constexpr float kWaitAfterAppOpenAd = 0.5f;

    // Set in the scene.
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;

private:
    engine::Routine IELoadGame();
    engine::Routine IEPlayMusic();
};
