/*
 * Turns play, pause, volume and pitch requests into calls on the AudioSystem's current backend,
 * while keeping its own record of playback. voice_ is the backend's handle, with 0 for none;
 * playing_, paused_ and position_ are kept apart from it and moved on by Advance(), which
 * AudioSystem calls as it updates. Because of this a source reports its time even on a silent
 * device, and the system can restart it on another device from position_.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioSystem* System() {
    Engine* e = Engine::TryGet();
    return e ? &e->Service<AudioSystem>() : nullptr;
}

}  // namespace

// A copy has the settings, not the playing voices.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() = default;

// Registration is what gets Advance() called; without it the position would stand still and a
// finished clip would still count as playing.
void AudioSource::OnEnable() {
    if (AudioSystem* sys = System()) sys->Register(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (Engine* e = Engine::TryGet())
        if (auto* sys = e->FindService<AudioSystem>()) sys->Unregister(this);
}

void AudioSource::Play() {
    AudioSystem* sys = System();
    if (!sys) return;
    if (!clip_) {
        Log::Warning("AudioSource on '", name(), "': Play with no clip");
        return;
    }
    // A source has one main voice at most, so a second Play() cuts off the first instead of
    // overlapping it.
    if (voice_) sys->backend().Stop(voice_);
    // Start() may return 0 when the device refuses the sound. The source still counts as playing,
    // which is why later calls test voice_ first.
    voice_ = sys->backend().Start(clip_, EffectiveVolume(), pitch_, loop_, 0);
    position_ = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioSystem* sys = System();
    if (!sys || !clip) return;
    const auto v = sys->backend().Start(clip, EffectiveVolume(volumeScale), pitch_, false, 0);
    // A 2 second clip at pitch 2 has 1 second left to run. The 0.01 floor avoids dividing by zero.
    // The scale is stored so that SetVolume() and SetMute() can work out the volume again.
    oneShots_.push_back({v, clip->length() / (pitch_ > 0.01f ? pitch_ : 0.01f), volumeScale});
}

void AudioSource::Stop() {
    if (Engine* e = Engine::TryGet())
        if (auto* sys = e->FindService<AudioSystem>()) {
            if (voice_) sys->backend().Stop(voice_);
            for (auto& o : oneShots_) sys->backend().Stop(o.voice);
        }
    // The state is reset even with no engine or audio system, so no old handle stays behind.
    voice_ = 0;
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::Pause() {
    // Only the main voice pauses; one-shots play on, and Advance() keeps counting them down.
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioSystem* sys = System(); sys && voice_) sys->backend().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* sys = System(); sys && voice_) sys->backend().SetPaused(voice_, false);
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    AudioSystem* sys = System();
    if (!sys) return;
    if (voice_) sys->backend().SetVolume(voice_, EffectiveVolume());
    for (auto& o : oneShots_) sys->backend().SetVolume(o.voice, EffectiveVolume(o.scale));
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    if (AudioSystem* sys = System(); sys && voice_) sys->backend().SetPitch(voice_, p);
}

void AudioSource::SetMute(bool m) {
    if (mute_ == m) return;
    // Must be set before the calls below, since EffectiveVolume() reads it.
    mute_ = m;
    AudioSystem* sys = System();
    if (!sys) return;
    if (voice_) sys->backend().SetVolume(voice_, EffectiveVolume());
    for (auto& o : oneShots_) sys->backend().SetVolume(o.voice, EffectiveVolume(o.scale));
}

void AudioSource::Advance(float dt) {
    // Runs before the early return, so one-shots expire even while the main clip is paused or was
    // never started.
    std::erase_if(oneShots_, [&](OneShot& o) { return (o.left -= dt) <= 0; });
    if (!playing_ || paused_ || !clip_) return;
    position_ += dt * pitch_;
    const float len = clip_->length();
    if (position_ >= len) {
        // A 2 second loop at position 2.3 wraps to 0.3, and the loop copes with a step longer than
        // the clip. An empty clip has len 0 and would never leave it, so it ends instead.
        if (loop_ && len > 0) {
            while (position_ >= len) position_ -= len;
        } else {
            // Ran to its end; the device frees the voice itself.
            playing_ = false;
            voice_ = 0;
            position_ = 0;
        }
    }
}

// The listener enabled last replaces the one before it.
void AudioListener::OnEnable() {
    if (AudioSystem* sys = System()) sys->SetListener(this);
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* sys = System()) sys->SetGlobalPause(paused);
}

bool AudioListener::pause() {
    Engine* e = Engine::TryGet();
    auto* sys = e ? e->FindService<AudioSystem>() : nullptr;
    return sys && sys->globalPause();
}

}  // namespace engine
