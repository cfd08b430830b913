#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"
#include "game/core/sound/CategorySound.h"
#include "game/core/sound/SoundData.h"

namespace MyLib {

// Plays the categorised sounds: effects on two effect sources, one music track on the music source.
// Created in the loading scene; lives for the run. The sound switch mutes the music source and the
// first effect source, and no effect starts while it is off.
class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager() = default;
    // A copy keeps the sources and table it was given; the mapper is filled again when it is created.
    SoundManager(const SoundManager& other)
        : Singleton(other),
          _sourceFX(other._sourceFX),
          _sourceFX_2(other._sourceFX_2),
          _sourceMX(other._sourceMX),
          _soundData(other._soundData) {}

    // Set in the scene.
    engine::Ref<engine::AudioSource> _sourceFX;
    engine::Ref<engine::AudioSource> _sourceFX_2;
    engine::Ref<engine::AudioSource> _sourceMX;
    std::shared_ptr<const SoundData> _soundData;

    // Once, over what is playing on that source; id 0 is the first effect source, any other the second.
    void PlaySoundFX(CategorySound categorySound, int id = 0);
    // Puts the category's clip on the music source and plays it from the start, whatever the switches.
    void PlayMusicMX(CategorySound categoryMusic);
    void StopMusic();
    void StopFX();
    void PauseMusic();
    void UnPauseMusic();
    void SetVolumnSound(int vol);
    void SetVolumnMusic(int vol);

    // The sound switch: mutes or unmutes the music source and the first effect source.
    void OnChangeSound(bool isOn);

    // The clip of a category, null when the table has no row for it.
    std::shared_ptr<engine::AudioClip> ClipOf(CategorySound category) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // A sound manager with its three sources and the synthesised clip table, in the scene.
    static SoundManager* Create(engine::Scene& scene);

private:
    std::map<CategorySound, SoundObject> _mapper;
};

}  // namespace MyLib
