/*
 * Builds 16-bit PCM clips in memory, either by synthesis or by decoding a WAV or Ogg Vorbis file.
 * The synthesisers turn a length in seconds into a sample count, multiply volume, envelope and
 * waveform for each sample and pass the product through ToPcm(); their clips are mono at
 * kSynthRate. Their random generators start from constant seeds, so the same arguments give the
 * same samples. The loaders convert to the same sample format and return null for a file they
 * reject, so callers must check the result.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include <vorbis/vorbisfile.h>

#include "engine/core/Log.h"
#include "engine/math/Pcg32.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Phase is counted in cycles, so only its fraction matters: 2.25 gives p = 0.25, where a sine
// peaks at 1 and a triangle crosses 0. Noise ignores the phase and draws from rng instead.
float Wave(Waveform w, float phase, Pcg32& rng) {
    const float p = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine: return std::sin(kTwoPi * p);
        case Waveform::Square: return p < 0.5f ? 1.f : -1.f;
        case Waveform::Triangle: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Waveform::Saw: return 2 * p - 1;
        // Keeps the top 24 bits of the draw, which a float holds exactly, and scales them to run
        // from -1 to just below 1.
        case Waveform::Noise: return static_cast<float>(rng.Next() >> 8) / 8388608.f - 1.f;
    }
    return 0;
}

// Short attack and release so synthesised clips do not click.
float Envelope(std::size_t i, std::size_t n, int rate) {
    // At 22050 Hz the ramp is 110 samples, about 5 ms. The n / 4 cap keeps the two ramps apart in
    // a tiny clip: 100 samples get ramps of 25. Below 4 samples edge is 0, and the early return
    // avoids dividing by it.
    const std::size_t edge = std::min<std::size_t>(n / 4, static_cast<std::size_t>(rate / 200));
    if (edge == 0) return 1;
    if (i < edge) return static_cast<float>(i) / static_cast<float>(edge);
    if (i + edge > n) return static_cast<float>(n - i) / static_cast<float>(edge);
    return 1;
}

std::string ClipName(const std::string& path) {
    // "sfx/hit.wav" becomes "hit". Without a slash find_last_of() gives npos, and adding 1 wraps
    // to 0, so the whole string is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// The clamp must come first: converting a float outside the int16 range is undefined.
std::int16_t ToPcm(float v) { return static_cast<std::int16_t>(std::clamp(v, -1.f, 1.f) * 32767.f); }

// Reads little-endian bytes singly, so host byte order and alignment do not matter. The top byte
// is widened to unsigned before the shift, as 128 or more shifted by 24 does not fit an int.
std::uint32_t ReadU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t ReadU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

// samples_ counts each channel separately: 44100 stereo samples at 22050 Hz last 1 second.
float AudioClip::length() const {
    if (sampleRate_ <= 0 || channels_ <= 0) return 0;
    return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_ * channels_);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, Waveform wave,
                                           float volume) {
    return Sweep(std::move(name), frequency, frequency, seconds, wave, volume);
}

std::shared_ptr<AudioClip> AudioClip::Sweep(std::string name, float fromHz, float toHz, float seconds, Waveform wave,
                                            float volume) {
    const auto n = static_cast<std::size_t>(std::max(0.f, seconds) * kSynthRate);
    std::vector<std::int16_t> pcm(n);
    Pcg32 rng(7, 11);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Reaches exactly 1 on the last sample, so the sweep ends on toHz. A one-sample clip would
        // divide by zero here.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        // Summing the phase keeps the wave continuous while the frequency changes. At 441 Hz each
        // step adds 0.02 of a cycle, so one cycle takes 50 samples.
        phase += (fromHz + (toHz - fromHz) * t) / kSynthRate;
        pcm[i] = ToPcm(volume * Envelope(i, n, kSynthRate) * Wave(wave, static_cast<float>(phase), rng));
    }
    return std::make_shared<AudioClip>(std::move(name), kSynthRate, 1, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::NoiseBurst(std::string name, float seconds, float volume) {
    const auto n = static_cast<std::size_t>(std::max(0.f, seconds) * kSynthRate);
    std::vector<std::int16_t> pcm(n);
    Pcg32 rng(3, 5);
    for (std::size_t i = 0; i < n; ++i) {
        // Decaying noise: a hit, a shot, a crash.
        const float decay = std::exp(-5.f * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(n, 1)));
        // By the end the decay is near e^-5, about 0.007; the envelope still softens the start,
        // where the decay is at its loudest.
        pcm[i] = ToPcm(volume * decay * Envelope(i, n, kSynthRate) * Wave(Waveform::Noise, 0, rng));
    }
    return std::make_shared<AudioClip>(std::move(name), kSynthRate, 1, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Melody(std::string name, const std::vector<Note>& notes, Waveform wave,
                                             float volume) {
    std::vector<std::int16_t> pcm;
    Pcg32 rng(1, 2);
    for (const Note& note : notes) {
        const auto n = static_cast<std::size_t>(std::max(0.f, note.seconds) * kSynthRate);
        // Phase and envelope restart for each note, so every note fades in and out and a jump in
        // frequency falls where the sound is quiet.
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            phase += note.frequency / kSynthRate;
            // A rest still writes its n zero samples, which keeps the later notes on time.
            const float v = note.frequency > 0 ? Wave(wave, static_cast<float>(phase), rng) : 0.f;
            pcm.push_back(ToPcm(volume * Envelope(i, n, kSynthRate) * v));
        }
    }
    return std::make_shared<AudioClip>(std::move(name), kSynthRate, 1, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio: cannot open '", path, "'");
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        Log::Error("Audio: '", path, "' is not a readable WAV file: ", why);
        return nullptr;
    };
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return fail("no RIFF/WAVE header");
    int channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    std::size_t pcmSize = 0;
    // Walks the chunks in whatever order they come and skips unknown ones; the samples are
    // converted only after the loop, so "data" may precede "fmt ".
    for (std::size_t pos = 12; pos + 8 <= data.size();) {
        const std::uint32_t size = ReadU32(&data[pos + 4]);
        const std::size_t body = pos + 8;
        if (body + size > data.size()) return fail("a chunk runs past the end of the file");
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && size >= 16) {
            if (ReadU16(&data[body]) != 1) return fail("only PCM is supported");
            channels = ReadU16(&data[body + 2]);
            rate = static_cast<int>(ReadU32(&data[body + 4]));
            bits = ReadU16(&data[body + 14]);
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            pcm = &data[body];
            pcmSize = size;
        }
        // Chunks are padded to an even length, but the size field leaves the pad byte out: a
        // 5-byte body at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    // A rate too large for an int turned negative in the cast above, so rate <= 0 catches it too.
    if (!pcm || channels < 1 || channels > 2 || rate <= 0 || (bits != 8 && bits != 16))
        return fail("missing or unsupported format or data");
    std::vector<std::int16_t> samples;
    if (bits == 16) {
        samples.resize(pcmSize / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(ReadU16(pcm + 2 * i));
    } else {
        samples.resize(pcmSize);
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (std::size_t i = 0; i < pcmSize; ++i) samples[i] = static_cast<std::int16_t>((pcm[i] - 128) << 8);
    }
    return std::make_shared<AudioClip>(ClipName(path), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::Error("Audio: '", path, "' is not a readable Ogg Vorbis file");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        Log::Error("Audio: '", path, "' has an unsupported channel count");
        ov_clear(&file);
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The result is a byte count, hence n / 2
        // below; 0 is the end of the file and a negative value an error.
        const long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            Log::Error("Audio: '", path, "' is damaged; kept the part read before the damage");
            break;
        }
        const auto* pcm = reinterpret_cast<const std::int16_t*>(buffer);
        samples.insert(samples.end(), pcm, pcm + n / 2);
    }
    // info points into memory owned by file, so both values are copied before ov_clear() frees it.
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    ov_clear(&file);
    return std::make_shared<AudioClip>(ClipName(path), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Only all-lower or all-upper extensions match, so "a.Wav" is refused. A dot in a folder name
    // alone, as in "v1.2/hit", gives "2/hit" and is refused as well.
    const auto dot = path.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    if (ext == "ogg" || ext == "OGG") return LoadOgg(path);
    if (ext == "wav" || ext == "WAV") return LoadWav(path);
    Log::Error("Audio: '", path, "' is neither a .wav nor an .ogg file");
    return nullptr;
}

}  // namespace engine
