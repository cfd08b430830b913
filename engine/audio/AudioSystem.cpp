/*
 * Keeps one backend and a list of registered sources, and moves the sources' clocks on at each
 * update. The backend starts as the silent one and is never null, so sources can call backend()
 * without a check. When the device changes, SwitchBackend() rebuilds the voices from what the
 * sources recorded about themselves.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

// Sources may outlive the system, and their handles mean nothing once the backend is gone.
AudioSystem::~AudioSystem() {
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) {
            s->voice_ = 0;
            s->oneShots_.clear();
        }
}

bool AudioSystem::OpenDevice() {
    if (!nullBackend()) return true;
    auto real = OpenOpenAlBackend();
    if (!real) {
        Log::Info("Audio: no sound device opened; sounds play silently");
        return false;
    }
    SwitchBackend(std::move(real));
    return true;
}

void AudioSystem::CloseDevice() {
    if (!nullBackend()) SwitchBackend(std::make_unique<NullAudioBackend>());
}

void AudioSystem::SwitchBackend(std::unique_ptr<AudioBackend> next) {
    // Voices of one device mean nothing to the other: what plays carries on where it was; one-shots,
    // short by nature, are dropped.
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) {
            if (s->voice_) backend_->Stop(s->voice_);
            for (auto& o : s->oneShots_) backend_->Stop(o.voice);
            s->voice_ = 0;
            s->oneShots_.clear();
        }
    // Destroys the old backend, so its voices must be stopped before this and the new ones started
    // after it.
    backend_ = std::move(next);
    for (auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->playing_ && s->clip_) {
            // Starts at position_, so a source 3 seconds into its clip resumes there. A paused one
            // is started as well and then paused, which leaves it a voice to resume.
            s->voice_ = backend_->Start(s->clip_, s->EffectiveVolume(), s->pitch_, s->loop_, s->position_);
            if (s->paused_ && s->voice_) backend_->SetPaused(s->voice_, true);
        }
    // Comes last because a backend may pause only the voices it already has.
    if (globalPause_) backend_->SetAllPaused(true);
}

void AudioSystem::SetGlobalPause(bool paused) {
    if (globalPause_ == paused) return;
    globalPause_ = paused;
    backend_->SetAllPaused(paused);
}

// When the application resumes, a global pause set by the game still holds: OnPause(false) then
// passes true.
void AudioSystem::OnPause(bool paused) { backend_->SetAllPaused(paused || globalPause_); }

void AudioSystem::Register(AudioSource* s) {
    // A source listed twice would be advanced twice per update and run at double speed.
    for (auto& r : sources_)
        if (r.get() == s) return;
    sources_.emplace_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    std::erase_if(sources_, [s](const Ref<AudioSource>& r) { return r.get() == s || !r; });
}

void AudioSystem::OnUpdate(float) {
    if (AudioListener* l = listener_.get()) {
        const Transform* t = l->transform();
        backend_->SetListener(t->position(), t->forward(), t->up());
    }
    // Leaves the clocks still while the device is paused, so position_ does not run ahead of the
    // sound. The listener has already been updated by then.
    if (globalPause_) return;
    // Sound runs in real time: the time scale does not slow it.
    const float dt = Time::unscaledDeltaTime();
    bool dead = false;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i].get();
        if (!s) {
            // Only noted here and erased after the loop, so the index stays valid.
            dead = true;
            continue;
        }
        s->Advance(dt);
        // Any blend above 0 positions the voice fully: 0.2 and 1 send the same call.
        if (s->voice_ && s->spatialBlend > 0) backend_->SetPosition(s->voice_, s->transform()->position(), true);
    }
    if (dead) std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace engine
