#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

// One named sound of the list set in the scene.
struct Sounds {
    std::string name;
    float volume = 1.0f;
    std::shared_ptr<engine::AudioClip> clip;
    float pitch = 1.0f;
    // Made for it when the player is created.
    engine::Ref<engine::AudioSource> audio;
};

// Plays the mini-games' sounds by name, one audio source each, muted while the sound switch is off.
// Each further "collect_cube" within a second of the last sounds 0.01 higher.
class SoundManagerByString : public Singleton<SoundManagerByString> {
public:
    SoundManagerByString() = default;
    // A copy keeps the list; its sources are made again when it is created.
    SoundManagerByString(const SoundManagerByString& other);

    std::vector<Sounds> sounds;
    float timer = 0.f;
    bool still_pitch = false;

    // Unknown names do nothing.
    void Play(const std::string& name);
    void sPlay(const std::string& name, float pitch);
    void stop(const std::string& name);
    void OnChangeSound(bool isOn);

    // The entry of that name, null when the list has none.
    Sounds* Find(const std::string& name);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static constexpr const char* kRampName = "collect_cube";
    // A player with every name the mini-games use and its synthesised clip; it ends with its scene.
    static SoundManagerByString* Create(engine::Scene& scene);
    struct Entry {
        const char* name;
        float volume;
    };
    // The names Create lists, with the volume each plays at.
    static const std::vector<Entry>& DefaultEntries();

private:
    std::map<std::string, std::size_t> dictSounds;
};
