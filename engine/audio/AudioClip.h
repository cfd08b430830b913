#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One note of a synthesised melody: frequency 0 is a rest.
struct Note {
    float frequency;
    float seconds;
};

// Mono or stereo 16-bit PCM, shared by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    float length() const;

    // Synthesised clips, so every sound the game names exists without asset files.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds,
                                           Waveform wave = Waveform::Sine, float volume = 0.6f);
    // A tone whose frequency slides from one value to another (clicks, whooshes, alarms).
    static std::shared_ptr<AudioClip> Sweep(std::string name, float fromHz, float toHz, float seconds,
                                            Waveform wave = Waveform::Sine, float volume = 0.6f);
    static std::shared_ptr<AudioClip> NoiseBurst(std::string name, float seconds, float volume = 0.5f);
    static std::shared_ptr<AudioClip> Melody(std::string name, const std::vector<Note>& notes,
                                             Waveform wave = Waveform::Triangle, float volume = 0.5f);
    // A 16-bit PCM or 8-bit WAV file; null with a logged error when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // An Ogg Vorbis file; null with a logged error when it cannot be read.
    static std::shared_ptr<AudioClip> LoadOgg(const std::string& path);
    // By extension: .wav or .ogg.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    static constexpr int kSynthRate = 22050;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
