/*
 * Plays nothing and appends a line of text to journal_ for each request handled here, so the
 * sequence of audio calls can be read back.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

// The line names the clip but not the voice number handed back, while later lines such as "stop 3"
// give only the number; counting the plays links the two.
AudioBackend::Voice NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop,
                                            float offsetSeconds) {
    journal_.push_back(Log::Concat("play ", clip->name(), " volume=", volume, " pitch=", pitch, loop ? " loop" : "",
                                   offsetSeconds > 0 ? Log::Concat(" at=", offsetSeconds) : std::string()));
    return next_++;
}

void NullAudioBackend::Stop(Voice v) { journal_.push_back(Log::Concat("stop ", v)); }
void NullAudioBackend::SetPaused(Voice v, bool paused) { journal_.push_back(Log::Concat(paused ? "pause " : "resume ", v)); }
void NullAudioBackend::SetVolume(Voice v, float volume) { journal_.push_back(Log::Concat("volume ", v, " ", volume)); }
void NullAudioBackend::SetPitch(Voice v, float pitch) { journal_.push_back(Log::Concat("pitch ", v, " ", pitch)); }
void NullAudioBackend::SetAllPaused(bool paused) { journal_.push_back(paused ? "pause all" : "resume all"); }

}  // namespace engine
