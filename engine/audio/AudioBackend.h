#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Where sound goes: OpenAL, or a null device that only records what it was asked.
class AudioBackend {
public:
    using Voice = int;  // 0 is no voice
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop, float offsetSeconds) = 0;
    virtual void Stop(Voice v) = 0;
    virtual void SetPaused(Voice v, bool paused) = 0;
    virtual void SetVolume(Voice v, float volume) = 0;
    virtual void SetPitch(Voice v, float pitch) = 0;
    virtual void SetPosition(Voice v, const Vector3& position, bool spatial) = 0;
    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
    virtual void SetAllPaused(bool paused) = 0;
};

// Records every call; sounds play silently. Tests read the journal.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop, float offsetSeconds) override;
    void Stop(Voice v) override;
    void SetPaused(Voice v, bool paused) override;
    void SetVolume(Voice v, float volume) override;
    void SetPitch(Voice v, float pitch) override;
    void SetPosition(Voice, const Vector3&, bool) override {}
    void SetListener(const Vector3&, const Vector3&, const Vector3&) override {}
    void SetAllPaused(bool paused) override;

    const std::vector<std::string>& journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }

private:
    std::vector<std::string> journal_;
    Voice next_ = 1;
};

// Opens the default OpenAL device; null when there is none (headless machines, CI).
std::unique_ptr<AudioBackend> OpenOpenAlBackend();

}  // namespace engine
