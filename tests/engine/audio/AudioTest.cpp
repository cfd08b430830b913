/*
 * Drives AudioSource on the null backend and checks it from two sides: what the source reports
 * about itself, and the text lines the backend writes to its journal for each device request.
 * Frames are stepped by hand, so playback positions follow from the stepped time and no sound
 * device is needed. The last test leaves the scene alone and loads small files written to a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each test gets a fresh 1 s tone as its clip. `journal` returns a reference to the backend's own
// list, so a reference taken early also shows lines added later.
class AudioTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clip = AudioClip::Tone("beep", 440, 1.0f);
    }
    AudioSource* MakeSource() { return GameObject::Create("speaker")->AddComponent<AudioSource>(); }
    const std::vector<std::string>& journal() { return engine().Service<AudioSystem>().nullBackend()->journal(); }
    std::shared_ptr<AudioClip> clip;
};

bool Has(const std::vector<std::string>& j, const std::string& prefix) {
    // A search that may only match at position 0, which makes it a starts-with test.
    for (const auto& line : j)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

TEST_F(AudioTest, NullDeviceRecordsPlayPitchMuteAndStop) {
    AudioSource* s = MakeSource();
    s->SetClip(clip);
    s->SetPitch(1.5f);
    s->Play();
    s->SetMute(true);
    s->Stop();
    const auto& j = journal();
    // Setting the clip and the pitch before Play adds no lines of its own; the pitch travels with
    // the play request. Muting reaches the device as a volume of 0, not as a stop.
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0], "play beep volume=1 pitch=1.5");
    EXPECT_EQ(j[1], "volume 1 0");
    EXPECT_EQ(j[2], "stop 1");
}

TEST_F(AudioTest, MutedSourceKeepsItsPositionRunning) {
    AudioSource* s = MakeSource();
    s->SetClip(clip);
    s->SetMute(true);
    s->Play();
    StepSeconds(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
}

TEST_F(AudioTest, ClipEndsUnlessLoopingAndPitchScalesProgress) {
    AudioSource* once = MakeSource();
    once->SetClip(clip);
    once->Play();
    AudioSource* looped = MakeSource();
    looped->SetClip(clip);
    looped->SetLoop(true);
    looped->SetPitch(2);
    looped->Play();
    StepSeconds(1.25);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    // The unlooped source ended at 1 s, while this one is in its third pass: 1.25 * 2 = 2.5, less
    // two whole clips.
    EXPECT_NEAR(looped->time(), 0.5f, 0.05f);  // 2.5 s of clip at double speed, wrapped
}

TEST_F(AudioTest, OneShotsOverlapWithoutTouchingTheMainClip) {
    AudioSource* s = MakeSource();
    s->PlayOneShot(clip);
    s->PlayOneShot(clip, 0.5f);
    // One-shots reach the device but do not count as the source playing.
    EXPECT_FALSE(s->isPlaying());
    const auto& j = journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[1], "play beep volume=0.5 pitch=1");
}

TEST_F(AudioTest, GlobalPauseFreezesEverySource) {
    AudioSource* s = MakeSource();
    s->SetClip(clip);
    s->Play();
    StepSeconds(0.2);
    AudioListener::SetPause(true);
    // Read after the pause is set, so any progress made while paused would show as a difference.
    const float at = s->time();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s->time(), at);
    EXPECT_TRUE(Has(journal(), "pause all"));
    AudioListener::SetPause(false);
    StepSeconds(0.2);
    EXPECT_GT(s->time(), at);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceStopsIt) {
    AudioSource* s = MakeSource();
    s->SetClip(clip);
    s->Play();
    s->gameObject()->SetActive(false);
    // Deactivation takes effect at once, with no frame stepped in between.
    EXPECT_FALSE(s->isPlaying());
    Object::Destroy(s->gameObject());
    Step(2);
    EXPECT_TRUE(Has(journal(), "stop"));
}

TEST_F(AudioTest, SynthesisedClipsHaveTheirLength) {
    EXPECT_NEAR(AudioClip::Tone("a", 880, 0.25f)->length(), 0.25f, 1e-3f);
    EXPECT_NEAR(AudioClip::NoiseBurst("b", 0.1f)->length(), 0.1f, 1e-3f);
    // The note with frequency 0 still takes its time: 0.1 + 0.05 + 0.2 = 0.35.
    EXPECT_NEAR(AudioClip::Melody("c", {{440, 0.1f}, {0, 0.05f}, {660, 0.2f}})->length(), 0.35f, 1e-3f);
}

TEST_F(AudioTest, WavFilesLoadAndBadOnesAreRefusedWithALoggedError) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("fifteen-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = (dir / "tick.wav").string();
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // loaded.
        std::ofstream f(good, std::ios::binary);
        // Writes the bytes as they lie in memory. WAV fields are little-endian, so this relies on
        // a little-endian host.
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The size of everything after this field: 36 bytes of headers plus 8 bytes of samples.
        u32(36 + 8);
        f.write("WAVEfmt ", 8);
        u32(16);
        // PCM, then one channel, 8000 samples a second, 8000 * 2 = 16000 bytes a second, 2 bytes a
        // frame and 16 bits a sample.
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(8);
        for (std::int16_t v : {0, 1000, -1000, 0}) u16(static_cast<std::uint16_t>(v));
    }
    auto loaded = AudioClip::LoadWav(good);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "tick");
    EXPECT_EQ(loaded->samples().size(), 4u);
    EXPECT_EQ(loaded->samples()[2], -1000);

    EXPECT_EQ(AudioClip::Load(good)->samples().size(), 4u);

    const auto bad = (dir / "bad.wav").string();
    std::ofstream(bad) << "not a wav";
    EXPECT_EQ(AudioClip::LoadWav(bad), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad.wav"));
    const auto badOgg = (dir / "bad.ogg").string();
    std::ofstream(badOgg) << "OggS but not really";
    EXPECT_EQ(AudioClip::Load(badOgg), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad.ogg"));
    EXPECT_EQ(AudioClip::Load((dir / "tick.mp3").string()), nullptr);
    std::filesystem::remove_all(dir);
}
