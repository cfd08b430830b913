/*
 * Synthesises the game's sounds in code instead of loading them. A recipe, chosen by category or
 * by name, layers tones, noise and melody lines into a Synth, whose Make scales the mix and
 * converts it to a 16-bit mono clip. SoundLibrary caches the results, so a clip is computed on
 * first request and then shared by all who ask for it. Default gathers the category clips into one
 * table through the same cache. Times are in seconds and pitches in hertz, except in the recipes'
 * note lists, which count semitones from A4.
 */
#include "game/core/sound/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
constexpr int kRate = AudioClip::kSynthRate;
constexpr float kTau = 2.f * std::numbers::pi_v<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// Phase counts whole cycles, not radians, and only its fraction matters. A phase of 2.25 gives p =
// 0.25: sine 1, square 0.8, triangle 0, saw -0.5. The square stays within 0.8 while the others
// reach 1.
float Osc(Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Square:
            return p < 0.5f ? 0.8f : -0.8f;
        case Wave::Triangle:
            return 4.f * std::fabs(p - 0.5f) - 1.f;
        case Wave::Saw:
            return 2.f * p - 1.f;
    }
    return 0.f;
}

// A small mixing buffer: layers are added at a start time, then the whole is normalised.
class Synth {
public:
    // The buffer starts silent, and the extra sample makes up for the length being rounded down
    // and keeps the buffer from being empty.
    explicit Synth(float seconds) : buf_(static_cast<std::size_t>(seconds * kRate) + 1, 0.f) {}

    // A tone gliding from f0 to f1, with a short attack and an exponential (decay > 0) or flat release.
    Synth& Tone(float at, float seconds, float f0, float f1, Wave wave, float volume, float decay = 0.f,
                float vibratoHz = 0.f, float vibratoDepth = 0.f) {
        // Phase is summed sample by sample rather than computed as frequency times time, so the
        // wave stays continuous while the pitch glides or wobbles. The double keeps thousands of
        // tiny steps accurate.
        double phase = 0;
        const int n = Samples(seconds);
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Runs from 0 on the first sample to 1 on the last; the max avoids dividing by zero
            // when the tone is one sample long.
            const float k = static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
            // The glide moves by equal ratios, as pitch is heard: from 280 to 720 Hz the midpoint
            // is about 449 Hz, not 500. Both ends must be above zero for the ratio to make sense.
            float f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, k);
            // The depth is a fraction of the current pitch: 0.04 at 950 Hz swings 38 Hz each way.
            if (vibratoHz > 0) f *= 1.f + vibratoDepth * std::sin(kTau * vibratoHz * t);
            phase += f / kRate;
            Add(at, i, Osc(wave, static_cast<float>(phase)) * volume * Envelope(t, seconds, decay));
        }
        return *this;
    }

    // Noise through a one-pole low-pass (cutoff 0..1, 1 = none); swell > 0 rises before it decays.
    Synth& Noise(float at, float seconds, float volume, float decay, float cutoff = 1.f, float swell = 0.f) {
        float low = 0;
        const int n = Samples(seconds);
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The filter moves part of the way to each new noise value: a cutoff of 0.25 covers a
            // quarter of the distance, which dulls the hiss, and 1 passes the noise unchanged.
            low += cutoff * (NextNoise() - low);
            float env = Envelope(t, seconds, decay);
            // The rise multiplies the usual envelope. With a swell of 0.15 the factor is one half
            // at 0.075 s and stays at 1 from 0.15 s on.
            if (swell > 0) env *= std::min(1.f, t / swell);
            Add(at, i, low * volume * env);
        }
        return *this;
    }

    // A melody line: notes back to back from `at`, each its own short-release tone.
    Synth& Line(float at, const std::vector<std::pair<float, float>>& notes, Wave wave, float volume,
                float decay = 3.f) {
        float t = at;
        for (const auto& [freq, len] : notes) {
            // Sounding only 95 percent of a note separates repeated pitches: a 0.4 s note plays
            // for 0.38 s. The time still advances by the full length, so the beat holds, and a
            // rest only advances the time.
            if (freq > 0) Tone(t, len * 0.95f, freq, freq, wave, volume, decay);
            t += len;
        }
        return *this;
    }

    // `peak` sets the clip's level beside the others; each is then scaled down so that several
    // playing together (shots over a song) still peak below -1 dBFS with no limiter on the output.
    std::shared_ptr<AudioClip> Make(std::string name, float peak = 0.7f) {
        constexpr float kMixHeadroom = 0.6f;
        float top = 0;
        for (float s : buf_) top = std::max(top, std::fabs(s));
        // The loudest sample ends at the peak times the headroom, 0.42 of full scale for the
        // default 0.7, however many layers were added. A silent buffer gets gain 0 instead of a
        // division by zero.
        const float gain = top > 0 ? peak * kMixHeadroom / top : 0.f;
        std::vector<std::int16_t> pcm(buf_.size());
        for (std::size_t i = 0; i < buf_.size(); ++i)
            pcm[i] = static_cast<std::int16_t>(std::clamp(buf_[i] * gain, -1.f, 1.f) * 32767.f);
        return std::make_shared<AudioClip>(std::move(name), kRate, 1, std::move(pcm));
    }

private:
    static int Samples(float seconds) { return static_cast<int>(seconds * kRate); }
    static float Envelope(float t, float seconds, float decay) {
        // The short ramps at both ends prevent clicks and shrink with the sound: a 0.05 s tone
        // gets 4 ms in and 10 ms out, a 0.01 s burst 1 ms and 2 ms.
        const float attack = std::min(0.004f, seconds * 0.1f);
        const float release = std::min(0.01f, seconds * 0.2f);
        float env = t < attack ? t / attack : 1.f;
        if (t > seconds - release) env *= std::max(0.f, (seconds - t) / release);
        // Decay is a rate per second: at 18, the level is down to about 0.17 after 0.1 s. It acts
        // on top of the ramps, so the sound still ends at zero.
        if (decay > 0) env *= std::exp(-decay * t);
        return env;
    }
    // Layers add up where they overlap, and samples beyond the buffer's end are dropped, so a
    // recipe's length cuts whatever runs past it. The start must not be negative, since it is
    // converted to an unsigned index.
    void Add(float at, int i, float v) {
        const std::size_t k = static_cast<std::size_t>(at * kRate) + static_cast<std::size_t>(i);
        if (k < buf_.size()) buf_[k] += v;
    }
    float NextNoise() {
        // A linear congruential step that relies on unsigned wrap-around. The top 24 bits, which a
        // float holds exactly, are mapped to the range from -1 up to but not including 1.
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    }

    // Raw sums, which may go beyond 1 until Make scales them.
    std::vector<float> buf_;
    // The fixed seed makes a recipe give the same samples on each run, while later noise layers of
    // one Synth continue the sequence and so differ from the first.
    std::uint32_t seed_ = 0x2545F491u;
};

// Note frequencies, equal temperament from A4 = 440 Hz; 0 is a rest.
float N(float semitonesFromA4) {
    // Twelve semitones double the frequency: 12 gives 880 Hz, and C4 at -9 gives about 261.6 Hz.
    return 440.f * std::pow(2.f, semitonesFromA4 / 12.f);
}
// Semitone offsets from A4, so recipes can do arithmetic on them: adding 12 raises a note by an
// octave, and adding 7 by a fifth.
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, G5 = 10,
              C3 = -21, E3 = -17, F3 = -16, G3 = -14, A3 = -12, D3 = -19;

// Turns offsets into the frequencies Line expects. The rest marker becomes 0 Hz, which Line skips,
// so 99 cannot be used as a real pitch.
std::vector<std::pair<float, float>> Notes(std::initializer_list<std::pair<int, float>> list) {
    std::vector<std::pair<float, float>> out;
    for (const auto& [semi, len] : list)
        out.emplace_back(semi == 99 ? 0.f : N(static_cast<float>(semi)), len);
    return out;
}
constexpr int R = 99;  // rest

// A noise burst over a low tone that drops to 40 percent of its pitch, from 110 to 44 Hz for a
// body of 110. Its peak of 0.9 is the highest of the recipes.
std::shared_ptr<AudioClip> Gunshot(const std::string& name, float body) {
    return Synth(0.35f)
        .Noise(0, 0.35f, 1.f, 14.f, 0.9f)
        .Tone(0, 0.2f, body, body * 0.4f, Wave::Sine, 0.9f, 18.f)
        .Make(name, 0.9f);
}
// The tone falls by an octave, from 140 to 70 Hz for "hit1", and `crack` sets how loud the short
// noise at its start is.
std::shared_ptr<AudioClip> Thud(const std::string& name, float freq, float crack) {
    return Synth(0.25f)
        .Tone(0, 0.25f, freq, freq * 0.5f, Wave::Sine, 1.f, 16.f)
        .Noise(0, 0.08f, crack, 40.f, 0.4f)
        .Make(name, 0.85f);
}
// Two noise bursts make the snap, the second starting at 40 percent of the length: for 0.2 s it
// runs from 0.08 to 0.2 s. The buffer is 0.05 s longer and leaves a short silence.
std::shared_ptr<AudioClip> Crack(const std::string& name, float length, float pitch) {
    Synth s(length + 0.05f);
    s.Noise(0, length, 1.f, 30.f, 0.8f).Tone(0, 0.04f, pitch, pitch * 0.6f, Wave::Square, 0.4f, 60.f);
    s.Noise(length * 0.4f, length * 0.6f, 0.6f, 40.f, 0.7f);
    return s.Make(name, 0.8f);
}

// Each category has its own recipe, and a value without one gets the plain beep at the end, so the
// result is never null.
std::shared_ptr<AudioClip> MakeCategory(MyLib::CategorySound category) {
    using C = MyLib::CategorySound;
    const std::string name(MyLib::CategorySoundName(category));
    switch (category) {
        case C::Fx_Win:
            // Three quick notes of 0.12 s lead up to a chord at 0.36 s, exactly where they end.
            return Synth(1.3f)
                .Line(0, Notes({{C5, 0.12f}, {E5, 0.12f}, {G5, 0.12f}}), Wave::Square, 0.35f, 4.f)
                .Tone(0.36f, 0.9f, N(C5 + 12), N(C5 + 12), Wave::Square, 0.35f, 2.5f)
                .Tone(0.36f, 0.9f, N(G5), N(G5), Wave::Triangle, 0.4f, 2.5f)
                .Tone(0.36f, 0.9f, N(E5), N(E5), Wave::Triangle, 0.4f, 2.5f)
                .Make(name);
        case C::Fx_Lose:
            // Four sagging tones start a semitone apart, on offsets -2, -3, -4 and -5; the last is
            // longer, falls furthest and wavers.
            return Synth(1.6f)
                .Tone(0.0f, 0.3f, N(G4), N(G4 - 0.5f), Wave::Saw, 0.5f, 1.f)
                .Tone(0.32f, 0.3f, N(F4 + 1), N(F4 + 0.5f), Wave::Saw, 0.5f, 1.f)
                .Tone(0.64f, 0.3f, N(F4), N(F4 - 0.5f), Wave::Saw, 0.5f, 1.f)
                .Tone(0.96f, 0.6f, N(E4), N(E4 - 2), Wave::Saw, 0.5f, 1.5f, 6.f, 0.02f)
                .Make(name);
        case C::Fx_Click:
            return Synth(0.06f)
                .Noise(0, 0.01f, 0.6f, 200.f)
                .Tone(0, 0.05f, 1800.f, 1200.f, Wave::Sine, 1.f, 80.f)
                .Make(name, 0.6f);
        case C::Fx_GlassBreak: {
            Synth s(0.9f);
            s.Noise(0, 0.6f, 1.f, 7.f, 1.f);
            const std::array<float, 6> pings = {3150.f, 4420.f, 5230.f, 3710.f, 6100.f, 4880.f};
            // Squaring the index spreads the pings ever wider: they start at 0, 0.02, 0.08, 0.18,
            // 0.32 and 0.5 s. The last one's final 0.1 s lies past the buffer and is dropped, when
            // it has already decayed below 3 percent.
            for (std::size_t i = 0; i < pings.size(); ++i)
                s.Tone(0.02f * static_cast<float>(i * i), 0.5f, pings[i], pings[i], Wave::Sine, 0.4f, 9.f);
            return s.Make(name, 0.8f);
        }
        case C::MX_Game2: {
            Synth s(6.4f);
            // Fourteen entries of 0.4 s and one of 0.8 s add up to the 6.4 s buffer, as do the
            // sixteen bass notes, so melody and bass end together. Keep the sums equal when
            // changing notes.
            s.Line(0,
                   Notes({{A3, 0.4f},
                          {R, 0.4f},
                          {A3, 0.4f},
                          {C4, 0.4f},
                          {D3 + 12, 0.4f},
                          {R, 0.4f},
                          {E4, 0.4f},
                          {D4, 0.4f},
                          {A3, 0.4f},
                          {R, 0.4f},
                          {A3, 0.4f},
                          {C4, 0.4f},
                          {E3 + 12, 0.4f},
                          {R, 0.4f},
                          {D4, 0.8f}}),
                   Wave::Triangle, 0.4f, 2.f);
            for (int i = 0; i < 16; ++i)
                s.Tone(0.4f * static_cast<float>(i), 0.2f, N(A3 - 12), N(A3 - 12), Wave::Sine, 0.5f, 8.f);
            return s.Make(name, 0.5f);
        }
        case C::Fx_Scream:
            return Synth(0.9f)
                .Tone(0, 0.85f, 950.f, 520.f, Wave::Saw, 0.6f, 1.2f, 7.f, 0.04f)
                .Noise(0, 0.85f, 0.15f, 2.f, 0.3f)
                .Make(name);
        case C::Fx_Jump:
            return Synth(0.2f).Tone(0, 0.18f, 280.f, 720.f, Wave::Square, 0.5f, 6.f).Make(name, 0.55f);
        case C::Mx_Game3: {
            Synth s(6.4f);
            s.Line(0,
                   Notes({{E4, 0.4f},
                          {G4, 0.4f},
                          {A4, 0.8f},
                          {G4, 0.4f},
                          {E4, 0.4f},
                          {D4, 0.8f},
                          {E4, 0.4f},
                          {G4, 0.4f},
                          {A4, 0.4f},
                          {C5, 0.4f},
                          {B4, 0.8f},
                          {A4, 0.8f}}),
                   Wave::Sine, 0.45f, 1.5f);
            // The bass alternates between A and the E a fifth above, one note every 0.8 s.
            for (int i = 0; i < 8; ++i)
                s.Tone(0.8f * static_cast<float>(i), 0.6f, N(A3 - 12 + (i % 2) * 7), N(A3 - 12 + (i % 2) * 7),
                       Wave::Triangle, 0.35f, 2.f);
            return s.Make(name, 0.5f);
        }
        case C::Fx_ChooseCase:
            return Synth(0.2f)
                .Tone(0, 0.07f, N(E5), N(E5), Wave::Square, 0.4f, 10.f)
                .Tone(0.08f, 0.1f, N(E5 + 7), N(E5 + 7), Wave::Square, 0.4f, 10.f)
                .Make(name, 0.55f);
        case C::Fx_BreakPartOut:
            return Crack(name, 0.18f, 900.f);
        case C::Fx_BreakPartIn:
            return Crack(name, 0.1f, 1400.f);
        case C::Fx_M4Gun:
            return Gunshot(name, 110.f);
        case C::Fx_FootStep:
            return Synth(0.1f)
                .Noise(0, 0.09f, 1.f, 40.f, 0.15f)
                .Tone(0, 0.08f, 110.f, 70.f, Wave::Sine, 0.6f, 30.f)
                .Make(name, 0.5f);
        case C::Fx_ClockTick:
            return Synth(0.08f)
                .Tone(0, 0.07f, 1250.f, 1150.f, Wave::Sine, 1.f, 70.f)
                .Noise(0, 0.006f, 0.5f, 300.f)
                .Make(name, 0.7f);
        case C::Fx_ClockTickFast:
            return Synth(0.05f)
                .Tone(0, 0.045f, 1700.f, 1550.f, Wave::Sine, 1.f, 100.f)
                .Noise(0, 0.005f, 0.5f, 300.f)
                .Make(name, 0.7f);
        case C::Fx_CandyCrack1:
            return Crack(name, 0.08f, 2200.f);
        case C::Fx_CandyCrack2:
            return Crack(name, 0.12f, 1800.f);
        case C::Fx_CandyCrack3:
            return Crack(name, 0.2f, 1500.f);
        case C::Mx_Game4: {
            Synth s(4.8f);
            s.Line(0,
                   Notes({{C4, 0.3f},
                          {E4, 0.3f},
                          {G4, 0.3f},
                          {E4, 0.3f},
                          {F4, 0.3f},
                          {A4, 0.3f},
                          {C5, 0.3f},
                          {A4, 0.3f},
                          {G4, 0.3f},
                          {B4, 0.3f},
                          {D5, 0.3f},
                          {B4, 0.3f},
                          {C5, 0.6f},
                          {R, 0.6f}}),
                   Wave::Triangle, 0.4f, 3.f);
            // Even steps are louder and dull, odd ones softer and bright, like a drum and a hi-hat
            // taking turns.
            for (int i = 0; i < 16; ++i)
                s.Noise(0.3f * static_cast<float>(i), 0.05f, i % 2 ? 0.15f : 0.3f, 60.f, i % 2 ? 1.f : 0.2f);
            return s.Make(name, 0.5f);
        }
        case C::Fx_ThrowBall:
            // The noise swells over the first 0.15 s before fading, which makes a whoosh rather
            // than a hit.
            return Synth(0.35f)
                .Noise(0, 0.33f, 1.f, 4.f, 0.25f, 0.15f)
                .Tone(0, 0.3f, 500.f, 260.f, Wave::Sine, 0.15f, 4.f)
                .Make(name, 0.5f);
        case C::Fx_BallDrop: {
            Synth s(0.9f);
            float t = 0, gap = 0.28f, vol = 1.f;
            // The time advances by the current gap before the gap shrinks, so the bounces fall at
            // 0, 0.28, 0.462, 0.58 and about 0.657 s, each at 60 percent of the volume before.
            for (int i = 0; i < 5; ++i, t += gap, gap *= 0.65f, vol *= 0.6f)
                s.Tone(t, 0.06f, 900.f, 700.f, Wave::Sine, vol, 60.f).Noise(t, 0.01f, vol * 0.5f, 200.f);
            return s.Make(name, 0.65f);
        }
        case C::Fx_Voice_TugOfWall: {
            // "Heave!" chants of a crowd, twice per bar.
            Synth s(3.2f);
            for (int i = 0; i < 4; ++i) {
                const float at = 0.8f * static_cast<float>(i);
                // Three detuned saws fall together to 80 percent of their pitch, 140 to 112 Hz for
                // the lowest, and sound like several voices.
                for (float f : {140.f, 176.f, 210.f})
                    s.Tone(at, 0.35f, f, f * 0.8f, Wave::Saw, 0.25f, 4.f, 5.f, 0.02f);
                s.Noise(at, 0.3f, 0.2f, 8.f, 0.2f);
                s.Tone(at, 0.15f, 70.f, 50.f, Wave::Sine, 0.6f, 15.f);
            }
            return s.Make(name, 0.6f);
        }
        case C::Fx_GetHeart:
            return Synth(0.5f)
                .Line(0, Notes({{C5, 0.08f}, {E5, 0.08f}, {G5, 0.08f}, {C5 + 12, 0.25f}}), Wave::Sine, 0.5f,
                      6.f)
                .Make(name, 0.6f);
        case C::Mx_Game6: {
            Synth s(3.2f);
            s.Line(0,
                   Notes({{G4, 0.2f},
                          {G4, 0.2f},
                          {B4, 0.2f},
                          {D5, 0.2f},
                          {C5, 0.4f},
                          {A4, 0.4f},
                          {G4, 0.2f},
                          {G4, 0.2f},
                          {B4, 0.2f},
                          {D5, 0.2f},
                          {E5, 0.4f},
                          {D5, 0.4f}}),
                   Wave::Square, 0.25f, 5.f);
            // Eight bass notes 0.4 s apart and sixteen ticks 0.2 s apart both span the 3.2 s of
            // the melody.
            for (int i = 0; i < 8; ++i)
                s.Tone(0.4f * static_cast<float>(i), 0.15f, N(G3 - 12), N(G3 - 12), Wave::Sine, 0.6f, 12.f);
            for (int i = 0; i < 16; ++i) s.Noise(0.2f * static_cast<float>(i), 0.03f, 0.12f, 90.f);
            return s.Make(name, 0.5f);
        }
        case C::Fx_DieSlap:
            // The blow comes first, and at 0.12 s, as its noise ends, a tone starts that falls two
            // octaves from 600 to 150 Hz.
            return Synth(0.8f)
                .Noise(0, 0.12f, 1.f, 30.f, 0.7f)
                .Tone(0, 0.15f, 160.f, 60.f, Wave::Sine, 0.8f, 15.f)
                .Tone(0.12f, 0.6f, 600.f, 150.f, Wave::Triangle, 0.4f, 3.f)
                .Make(name, 0.8f);
        case C::Fx_Slap:
            return Synth(0.15f)
                .Noise(0, 0.12f, 1.f, 35.f, 0.75f)
                .Tone(0, 0.1f, 180.f, 90.f, Wave::Sine, 0.5f, 25.f)
                .Make(name, 0.8f);
        case C::Fx_NeedleMove:
            return Synth(0.16f).Noise(0, 0.15f, 1.f, 6.f, 0.5f, 0.03f).Make(name, 0.3f);
        case C::Fx_Splash:
            return Synth(0.7f)
                .Noise(0, 0.65f, 1.f, 5.f, 0.35f, 0.03f)
                .Tone(0, 0.2f, 250.f, 90.f, Wave::Sine, 0.5f, 10.f)
                .Make(name, 0.7f);
        case C::Fx_JumpBounc:
            // A fast vibrato of 18 Hz at 8 percent gives the rising tone its springy wobble.
            return Synth(0.4f)
                .Tone(0, 0.38f, 180.f, 520.f, Wave::Sine, 0.8f, 3.f, 18.f, 0.08f)
                .Make(name, 0.6f);
        case C::Fx_Death:
            // Both tones fall to a sixth of their starting pitch over the same time, so they stay
            // an octave apart all the way down.
            return Synth(0.8f)
                .Tone(0, 0.75f, 420.f, 70.f, Wave::Saw, 0.5f, 2.f)
                .Tone(0, 0.75f, 210.f, 35.f, Wave::Sine, 0.5f, 2.f)
                .Make(name, 0.7f);
        case C::Fx_Fighting: {
            Synth s(0.9f);
            // The uneven spacing of the four blows keeps them from sounding like a steady beat.
            for (float at : {0.f, 0.22f, 0.36f, 0.62f})
                s.Noise(at, 0.08f, 1.f, 40.f, 0.3f).Tone(at, 0.1f, 130.f, 70.f, Wave::Sine, 0.9f, 25.f);
            return s.Make(name, 0.8f);
        }
        case C::Mx_Mingle: {
            // A merry-go-round waltz.
            Synth s(4.8f);
            s.Line(0,
                   Notes({{G4, 0.6f},
                          {E5, 0.2f},
                          {D5, 0.2f},
                          {C5, 0.6f},
                          {G4, 0.6f},
                          {A4, 0.2f},
                          {B4, 0.2f},
                          {C5, 0.2f},
                          {D5, 0.6f},
                          {B4, 0.6f},
                          {G4, 0.6f}}),
                   Wave::Triangle, 0.4f, 2.f);
            for (int bar = 0; bar < 8; ++bar) {
                const float at = 0.6f * static_cast<float>(bar);
                // Each bar has three beats of 0.2 s: a root, then two softer notes 16 and 19
                // semitones above it, a third and a fifth in the next octave. For C3 these are E4
                // and G4.
                const int root = bar % 2 ? G3 : C3;
                s.Tone(at, 0.18f, N(root), N(root), Wave::Sine, 0.5f, 8.f);
                s.Tone(at + 0.2f, 0.15f, N(root + 16), N(root + 16), Wave::Sine, 0.25f, 10.f);
                s.Tone(at + 0.4f, 0.15f, N(root + 19), N(root + 19), Wave::Sine, 0.25f, 10.f);
            }
            return s.Make(name, 0.5f);
        }
        case C::Mx_Tension: {
            Synth s(4.f);
            // Two saws a semitone apart, at 110 and about 116.5 Hz, rub against each other with a
            // slow throb. Zero decay holds them level for the full 4 s, over a low pulse every
            // half second.
            s.Tone(0, 4.f, N(A3 - 12), N(A3 - 12), Wave::Saw, 0.25f, 0.f, 0.5f, 0.004f)
                .Tone(0, 4.f, N(A3 - 11), N(A3 - 11), Wave::Saw, 0.12f, 0.f, 0.3f, 0.004f);
            for (int i = 0; i < 8; ++i)
                s.Tone(0.5f * static_cast<float>(i), 0.2f, 60.f, 45.f, Wave::Sine, 0.8f, 10.f);
            return s.Make(name, 0.5f);
        }
    }
    return Synth(0.1f).Tone(0, 0.1f, 440.f, 440.f, Wave::Sine, 0.5f).Make(name);
}

// Builds a clip known by name rather than by category; an unknown name gives null, which callers
// must expect.
std::shared_ptr<AudioClip> MakeNamed(std::string_view name) {
    const std::string n(name);
    if (name == "start") {
        // The lobby tune, played through twice: the lobby rarely lasts longer.
        Synth s(9.6f);
        for (float at : {0.f, 4.8f})
            s.Line(at,
                   Notes({{C5, 0.3f},
                          {G4, 0.3f},
                          {A4, 0.3f},
                          {E4, 0.3f},
                          {F4, 0.3f},
                          {C4, 0.3f},
                          {F4, 0.3f},
                          {G4, 0.3f},
                          {C5, 0.3f},
                          {G4, 0.3f},
                          {A4, 0.3f},
                          {E4, 0.3f},
                          {F4, 0.3f},
                          {G4, 0.3f},
                          {C5, 0.6f}}),
                   Wave::Triangle, 0.4f, 2.5f);
        // The bass alternates C3 and G2 every 0.6 s, and its sixteen notes cover both passes of
        // the tune.
        for (int i = 0; i < 16; ++i)
            s.Tone(0.6f * static_cast<float>(i), 0.3f, N(i % 2 ? G3 - 12 : C3), N(i % 2 ? G3 - 12 : C3),
                   Wave::Sine, 0.4f, 5.f);
        return s.Make(n, 0.5f);
    }
    // The five notes take 0.9 s, and the closing chord starts right there and fills the rest of
    // the 1.6 s.
    if (name == "win")
        return Synth(1.6f)
            .Line(0, Notes({{G4, 0.15f}, {C5, 0.15f}, {E5, 0.15f}, {G5, 0.3f}, {E5, 0.15f}}), Wave::Square,
                  0.3f, 3.f)
            .Tone(0.9f, 0.7f, N(G5), N(G5), Wave::Triangle, 0.5f, 2.f)
            .Tone(0.9f, 0.7f, N(C5 + 12), N(C5 + 12), Wave::Triangle, 0.4f, 2.f)
            .Make(n);
    if (name == "fire1") return Gunshot(n, 120.f);
    if (name == "fire2") return Gunshot(n, 90.f);
    if (name == "hit1") return Thud(n, 140.f, 0.7f);
    if (name == "hit2") return Thud(n, 95.f, 1.f);
    if (name == "search")
        // The doll's head turning: a whirring scan.
        return Synth(1.2f)
            .Tone(0, 1.15f, 300.f, 500.f, Wave::Saw, 0.3f, 0.5f, 12.f, 0.05f)
            .Noise(0, 1.1f, 0.2f, 0.5f, 0.1f)
            .Make(n, 0.5f);
    // Six notes of 0.36 s and a last one of 0.94 s make up the 3.1 s; changing one length means
    // adjusting another.
    if (name == "enem")
        // The doll's sing-song phrase: 3.1 s at normal speed, the length of a green light, so it ends
        // as she turns.
        return Synth(3.1f)
            .Line(0,
                  Notes({{G4, 0.36f}, {G4, 0.36f}, {E4, 0.36f}, {A4, 0.36f}, {G4, 0.36f}, {G4, 0.36f}, {E4, 0.94f}}),
                  Wave::Sine, 0.55f, 1.5f)
            .Make(n, 0.6f);
    if (name == "collect_cube")
        return Synth(0.12f).Tone(0, 0.1f, N(E5 + 12), N(E5 + 12), Wave::Sine, 0.6f, 20.f).Make(n, 0.5f);
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundLibrary::Clip(MyLib::CategorySound category) {
    static std::map<int, std::shared_ptr<engine::AudioClip>> cache;
    // Indexing inserts an empty slot on the first request, which is then filled through the
    // reference. Values outside the enumeration get slots of their own, each with the fallback
    // beep.
    auto& clip = cache[static_cast<int>(category)];
    if (!clip) clip = MakeCategory(category);
    return clip;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::NamedClip(std::string_view name) {
    // The transparent comparison lets the map be searched with a string_view, without building a
    // string for every lookup.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto clip = MakeNamed(name);
    // Only real clips are stored: an unknown name returns null each time and leaves the cache
    // unchanged.
    if (clip) cache.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const SoundData> SoundLibrary::Default() {
    // The lambda runs once, on the first call, and needs all 33 category clips, so that call pays
    // for synthesising the ones not yet cached. Later calls return the same read-only table, with
    // rows in enumeration order.
    static const std::shared_ptr<const SoundData> table = [] {
        auto data = std::make_shared<SoundData>();
        for (int i = 0; i < MyLib::kCategorySoundCount; ++i) {
            const auto category = static_cast<MyLib::CategorySound>(i);
            data->Add(category, Clip(category));
        }
        return data;
    }();
    return table;
}
