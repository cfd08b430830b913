/*
 * Plays clips through OpenAL, giving each voice its own source and letting voices of the same clip
 * share one buffer. Start() frees finished sources, finds or uploads the clip's buffer, then sets
 * up and plays a new source. Calls that name an unknown voice do nothing, so a caller may hold a
 * handle after its sound has been freed. Positions and directions have z negated on their way to
 * OpenAL.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Takes over the device and its context. The context must already be current, since the al calls
// act on whichever one is.
class OpenAlBackend : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, a context
    // should not be current when destroyed, and the device can close only after its context is
    // gone.
    ~OpenAlBackend() override {
        for (auto& [v, s] : voices_) alDeleteSources(1, &s);
        for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    const char* name() const override { return "openal"; }

    Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop, float offsetSeconds) override {
        Reap();
        const ALuint buffer = BufferFor(clip);
        // 0 is the "no voice" value callers test for; next_ starts at 1 so no real voice gets it.
        if (!buffer) return 0;
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_GAIN, volume);
        // OpenAL needs a pitch above 0. AudioSource uses the same floor when it times one-shots.
        alSourcef(source, AL_PITCH, pitch > 0.01f ? pitch : 0.01f);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Relative to the listener and left at the default origin, the sound sits at the ears, as
        // 2D sound should. SetPosition() can move it into the world later.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (offsetSeconds > 0) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
        alSourcePlay(source);
        // Source names can be reused after deletion, so voices get numbers of their own; an old
        // handle then cannot reach a newer sound.
        const Voice v = next_++;
        voices_[v] = source;
        return v;
    }
    void Stop(Voice v) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return;
        alSourceStop(it->second);
        alDeleteSources(1, &it->second);
        voices_.erase(it);
    }
    void SetPaused(Voice v, bool paused) override {
        if (auto it = voices_.find(v); it != voices_.end()) paused ? alSourcePause(it->second) : alSourcePlay(it->second);
    }
    void SetVolume(Voice v, float volume) override {
        if (auto it = voices_.find(v); it != voices_.end()) alSourcef(it->second, AL_GAIN, volume);
    }
    void SetPitch(Voice v, float pitch) override {
        if (auto it = voices_.find(v); it != voices_.end()) alSourcef(it->second, AL_PITCH, pitch > 0.01f ? pitch : 0.01f);
    }
    void SetPosition(Voice v, const Vector3& p, bool spatial) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return;
        alSourcei(it->second, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        // OpenAL is right-handed: flip z.
        if (spatial) alSource3f(it->second, AL_POSITION, p.x, p.y, -p.z);
    }
    void SetListener(const Vector3& p, const Vector3& f, const Vector3& u) override {
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        // OpenAL expects forward, then up. Their z must be flipped like that of the positions, or
        // directions would no longer match.
        const ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }
    void SetAllPaused(bool paused) override {
        paused ? alcSuspendContext(context_) : alcProcessContext(context_);
        // Suspending a context need not silence it, so the sources are paused one by one too. The
        // state checks leave finished sources alone; playing one of those would start it again
        // from the beginning.
        for (auto& [v, s] : voices_) {
            ALint state = 0;
            alGetSourcei(s, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(s);
            if (!paused && state == AL_PAUSED) alSourcePlay(s);
        }
    }

private:
    ALuint BufferFor(const std::shared_ptr<AudioClip>& clipPtr) {
        const AudioClip& clip = *clipPtr;
        auto it = buffers_.find(&clip);
        if (it != buffers_.end()) {
            // The address alone does not prove it is the same clip, so the weak pointer is
            // compared as well.
            if (it->second.first.lock() == clipPtr) return it->second.second;
            // A freed clip's address was reused: its buffer is stale.
            alDeleteBuffers(1, &it->second.second);
            buffers_.erase(it);
        }
        ALuint b = 0;
        alGenBuffers(1, &b);
        // OpenAL copies the samples, so the clip may be freed afterwards. The size is in bytes
        // over all channels, not in frames.
        alBufferData(b, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples().data(),
                     static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            Log::Error("Audio: OpenAL refused the clip '", clip.name(), "'");
            alDeleteBuffers(1, &b);
            return 0;
        }
        // Only accepted buffers are stored, so a refused clip is tried again at its next Start().
        buffers_[&clip] = {clipPtr, b};
        return b;
    }
    // Sources of finished one-shots are freed when new sounds start.
    void Reap() {
        for (auto it = voices_.begin(); it != voices_.end();) {
            ALint state = 0;
            alGetSourcei(it->second, AL_SOURCE_STATE, &state);
            // Paused sources are not in this state, so they keep their voice.
            if (state == AL_STOPPED) {
                alDeleteSources(1, &it->second);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<Voice, ALuint> voices_;
    // Holds clips weakly, so a cached buffer does not keep its clip alive.
    std::unordered_map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, ALuint>> buffers_;
    Voice next_ = 1;
};

}  // namespace

// Opens the default device. A failure at any step undoes the earlier ones and returns null, on
// which AudioSystem stays with the silent backend.
std::unique_ptr<AudioBackend> OpenOpenAlBackend() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace engine
