#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips. A muted source keeps its position running; one-shots overlap on the same source.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void SetMute(bool m);
    bool playOnAwake = false;
    float spatialBlend = 0;  // 0: 2D, 1: positioned in the world

    // Plays the clip from the start.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const { return position_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    void Advance(float dt);
    float EffectiveVolume(float scale = 1) const { return mute_ ? 0.f : volume_ * scale; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;

    AudioBackend::Voice voice_ = 0;
    float position_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    struct OneShot {
        AudioBackend::Voice voice;
        float left;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

// Where the ears are. The global pause stops every source at once.
class AudioListener : public Behaviour {
public:
    void OnEnable() override;
    static void SetPause(bool paused);
    static bool pause();
};

}  // namespace engine
