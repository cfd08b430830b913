/*
 * Makes one audio source per listed name in Awake and finds it later through a map from name to
 * list position. Start applies the sound switch from the game data, and later changes arrive by
 * event while the component is enabled. Play and Update share timer and still_pitch to raise the
 * pitch of kRampName when it repeats quickly.
 */
#include "game/shell/sound/SoundManagerByString.h"

#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/Log.h"
#include "game/core/sound/SoundLibrary.h"

SoundManagerByString::SoundManagerByString(const SoundManagerByString& other)
    : Singleton(other), sounds(other.sounds) {
    // The copied references point at the other player's sources, which this one must not drive.
    for (auto& entry : sounds) entry.audio = {};
}

void SoundManagerByString::Awake() {
    Singleton::Awake();
    // An instance marked for destruction by the singleton's Awake makes no sources.
    if (pendingDestroyed()) return;
    dictSounds.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        auto& entry = sounds[i];
        if (dictSounds.count(entry.name)) {
            Log::Error("SoundManagerByString: the name \"", entry.name,
                       "\" is listed twice; the first is kept");
            // The repeated entry keeps an empty audio reference, which the loops and lookups here
            // skip.
            continue;
        }
        auto* source =
            engine::GameObject::Create(entry.name, transform())->AddComponent<engine::AudioSource>();
        source->SetClip(entry.clip);
        source->playOnAwake = false;
        source->SetVolume(entry.volume);
        source->SetPitch(entry.pitch);
        entry.audio = source;
        // The position is stored, not a pointer, so it stays right if the vector reallocates, but
        // not if entries are reordered or removed.
        dictSounds.emplace(entry.name, i);
    }
}

void SoundManagerByString::Start() {
    auto* data = DataManager::I();
    // Without a data manager, the default value of the game data's switch applies.
    OnChangeSound(data ? data->GameData().IsSound : ::GameData{}.IsSound);
}

void SoundManagerByString::OnEnable() {
    EventManager::OnChangeSound.Add(this, &SoundManagerByString::OnChangeSound);
}

void SoundManagerByString::OnDisable() {
    EventManager::OnChangeSound.Remove(this, &SoundManagerByString::OnChangeSound);
}

Sounds* SoundManagerByString::Find(const std::string& name) {
    const auto it = dictSounds.find(name);
    return it == dictSounds.end() ? nullptr : &sounds[it->second];
}

void SoundManagerByString::Play(const std::string& name) {
    auto* entry = Find(name);
    if (!entry) return;
    auto* source = entry->audio.get();
    if (!source) return;
    const bool isRamp = name == kRampName;
    // Plays of kRampName in quick succession sound at 1.00, 1.01, 1.02 and so on, each repeat
    // restarting the window. Other names leave the ramp alone.
    if (still_pitch) {
        if (isRamp) {
            timer = 0.f;
            source->SetPitch(source->pitch() + 0.01f);
        }
    } else if (isRamp) {
        source->SetPitch(1.f);
        still_pitch = true;
    }
    source->Play();
}

void SoundManagerByString::sPlay(const std::string& name, float pitch) {
    auto* entry = Find(name);
    if (!entry || !entry->audio) return;
    // The pitch stays on the source, so a later Play of the same name keeps it, unless the name is
    // kRampName.
    entry->audio->SetPitch(pitch);
    entry->audio->Play();
}

void SoundManagerByString::stop(const std::string& name) {
    auto* entry = Find(name);
    if (entry && entry->audio) entry->audio->Stop();
}

void SoundManagerByString::OnChangeSound(bool isOn) {
    for (auto& entry : sounds)
        if (auto* source = entry.audio.get()) source->SetMute(!isOn);
}

void SoundManagerByString::Update() {
    // Once the timer has passed one second, the next update closes the window and zeroes the
    // timer, and the following kRampName starts again at 1.
    if (still_pitch && timer <= 1.0f) {
        timer += engine::Time::deltaTime();
    } else {
        timer = 0.f;
        still_pitch = false;
    }
}

SoundManagerByString* SoundManagerByString::Create(engine::Scene& scene) {
    auto* player =
        engine::GameObject::Create("SoundManagerByString", scene)->AddComponent<SoundManagerByString>();
    player->m_IsNeedDestroy = true;
    for (const Entry& e : DefaultEntries())
        player->sounds.push_back({e.name, e.volume, SoundLibrary::NamedClip(e.name), 1.0f, {}});
    return player;
}

const std::vector<SoundManagerByString::Entry>& SoundManagerByString::DefaultEntries() {
    // The numbered pairs fit Sfx::NamedOneOfTwo, which adds 1 or 2 to a prefix.
    static const std::vector<Entry> entries = {{"start", 0.6f}, {"win", 1.f},    {"fire1", 0.9f},
                                               {"fire2", 0.9f}, {"hit1", 1.f},   {"hit2", 1.f},
                                               {"search", 0.8f}, {"enem", 1.f}, {kRampName, 0.8f}};
    return entries;
}
