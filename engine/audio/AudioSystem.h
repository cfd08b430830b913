#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

// Owns the audio device (the null device unless a real one is opened) and advances every source.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    int order() const override { return 30; }
    void OnUpdate(float dt) override;
    void OnPause(bool paused) override;

    // Tries OpenAL; stays on the null device (logged) when none opens.
    bool OpenDevice();
    // Back to the null device (a real one is closed, so a file it writes is complete).
    void CloseDevice();
    AudioBackend& backend() { return *backend_; }
    // The recording device, or null when a real one is in use.
    NullAudioBackend* nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

    void SetGlobalPause(bool paused);
    bool globalPause() const { return globalPause_; }

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void SetListener(AudioListener* l) { listener_ = l; }

private:
    void SwitchBackend(std::unique_ptr<AudioBackend> next);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    Ref<AudioListener> listener_;
    bool globalPause_ = false;
};

}  // namespace engine
