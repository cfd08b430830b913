/*
 * Plays sounds by category through separate music and effect sources. Awake indexes the clip table
 * by category, ClipOf answers from that index, and PlaySoundFX and PlayMusicMX hand the clip to a
 * source. The saved switch acts in two ways: OnChangeSound turns it into mutes at Start and on
 * each change event, while PlaySoundFX reads it again per call. Round code reaches the stop
 * methods through a hook that Awake installs and OnDestroy takes out.
 */
#include "game/core/sound/SoundManager.h"

#include <typeinfo>

#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/sound/SoundLibrary.h"

namespace MyLib {

namespace {

// The round flow's view of the sound manager; acts only while one exists.
class SoundManagerHook : public SoundHook {
public:
    void StopMusic() override {
        // Looked up on each call, so the hook keeps no pointer to a manager that may have been
        // destroyed.
        if (auto* sound = SoundManager::I()) sound->StopMusic();
    }
    void StopFX() override {
        if (auto* sound = SoundManager::I()) sound->StopFX();
    }
};

// The saved switch; on when no record has been loaded (its default).
bool IsSoundOn() {
    auto* data = DataManager::I();
    // The fallback reads a fresh GameData, so the default stays defined in one place.
    return data ? data->GameData().IsSound : ::GameData{}.IsSound;
}

}  // namespace

// An instance that the base call leaves marked for destruction returns before it touches the table
// or the hook. If two rows share a type, emplace keeps the first.
void SoundManager::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
    _mapper.clear();
    if (_soundData) {
        for (const auto& row : _soundData->SoundObjects()) _mapper.emplace(row.type, row);
    }
    // Only over the stand-in: a recorder put in by a test stays.
    const SoundHook& current = ServiceHooks::Sound();
    // typeid compares the exact dynamic type, so a hook derived from SoundHook doesn't match and
    // is left in place.
    if (typeid(current) == typeid(SoundHook)) ServiceHooks::SetSound(std::make_shared<SoundManagerHook>());
}

void SoundManager::OnEnable() {
    EventManager::OnChangeSound.Add(this, &SoundManager::OnChangeSound);
}

void SoundManager::OnDisable() {
    EventManager::OnChangeSound.Remove(this, &SoundManager::OnChangeSound);
}

void SoundManager::Start() {
    // The event reports only changes, so the saved state is applied once here.
    OnChangeSound(IsSoundOn());
}

void SoundManager::OnDestroy() {
    // Read before the base OnDestroy, so the answer can't depend on what that call does to
    // m_Instance. A duplicate being destroyed gets false and leaves the live manager's hook alone.
    const bool wasRegistered = m_Instance.id() == id();
    Singleton::OnDestroy();
    const SoundHook& current = ServiceHooks::Sound();
    if (wasRegistered && typeid(current) == typeid(SoundManagerHook)) ServiceHooks::SetSound(nullptr);
}

// A missing row and a row with an empty clip are treated alike: logged, then null, which callers
// must check.
std::shared_ptr<engine::AudioClip> SoundManager::ClipOf(CategorySound category) const {
    const auto it = _mapper.find(category);
    if (it == _mapper.end() || !it->second.audioClip) {
        Log::Error("SoundManager: no clip for ", CategorySoundName(category));
        return nullptr;
    }
    return it->second.audioClip;
}

void SoundManager::PlaySoundFX(CategorySound categorySound, int id) {
    if (!IsSoundOn()) return;
    auto clip = ClipOf(categorySound);
    if (!clip) return;
    auto* source = (id == 0 ? _sourceFX : _sourceFX_2).get();
    if (!source) {
        Log::Error("SoundManager: effect source ", id == 0 ? "_sourceFX" : "_sourceFX_2", " is not set");
        return;
    }
    source->PlayOneShot(clip);
}

// With no clip or no source it returns before touching playback, so the current track carries on.
void SoundManager::PlayMusicMX(CategorySound categoryMusic) {
    auto clip = ClipOf(categoryMusic);
    auto* source = _sourceMX.get();
    if (!clip || !source) return;
    source->SetClip(std::move(clip));
    source->Play();
}

void SoundManager::StopMusic() {
    if (auto* source = _sourceMX.get()) source->Stop();
}

void SoundManager::StopFX() {
    if (auto* source = _sourceFX.get()) source->Stop();
    if (auto* source = _sourceFX_2.get()) source->Stop();
}

void SoundManager::PauseMusic() {
    if (auto* source = _sourceMX.get()) source->Pause();
}

void SoundManager::UnPauseMusic() {
    if (auto* source = _sourceMX.get()) source->UnPause();
}

void SoundManager::SetVolumnSound(int vol) {
    if (auto* source = _sourceFX.get()) source->SetVolume(static_cast<float>(vol));
}

void SoundManager::SetVolumnMusic(int vol) {
    if (auto* source = _sourceMX.get()) source->SetVolume(static_cast<float>(vol));
}

void SoundManager::OnChangeSound(bool isOn) {
    if (auto* source = _sourceMX.get()) source->SetMute(!isOn);
    if (auto* source = _sourceFX.get()) source->SetMute(!isOn);
}

SoundManager* SoundManager::Create(engine::Scene& scene) {
    auto* root = engine::GameObject::Create("SoundManager", scene);
    // Each source sits on its own child of the root; only the music one loops.
    auto makeSource = [root](const char* name, bool loop) {
        auto* source =
            engine::GameObject::Create(name, root->transform())->AddComponent<engine::AudioSource>();
        source->SetLoop(loop);
        return source;
    };
    auto* fx = makeSource("SourceFX", false);
    auto* fx2 = makeSource("SourceFX_2", false);
    auto* mx = makeSource("SourceMX", true);
    auto* manager = root->AddComponent<SoundManager>();
    manager->_sourceFX = fx;
    manager->_sourceFX_2 = fx2;
    manager->_sourceMX = mx;
    manager->_soundData = SoundLibrary::Default();
    return manager;
}

}  // namespace MyLib
