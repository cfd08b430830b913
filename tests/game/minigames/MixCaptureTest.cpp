#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "game/core/sound/SoundLibrary.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarTuning.h"
#include "game/shell/sound/SoundManagerByString.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {
namespace {

namespace fs = std::filesystem;

// −1 dBFS.
constexpr float kCeiling = 0.891f;

float ClipPeak(const engine::AudioClip& clip) {
    int top = 0;
    for (std::int16_t s : clip.samples()) top = std::max(top, std::abs(static_cast<int>(s)));
    return static_cast<float>(top) / 32767.f;
}

// Every clip at the volume it is played at: the sound manager's sources play at 1, the sound-by-name
// player at its entry's volume.
TEST(MixLevelsTest, EveryClipTimesItsVolumePeaksBelowMinusOneDbfs) {
    for (int c = 0; c < MyLib::kCategorySoundCount; ++c) {
        const auto category = static_cast<MyLib::CategorySound>(c);
        const auto clip = SoundLibrary::Clip(category);
        ASSERT_TRUE(clip) << MyLib::CategorySoundName(category);
        EXPECT_LT(ClipPeak(*clip), kCeiling) << MyLib::CategorySoundName(category);
    }
    for (const auto& entry : SoundManagerByString::DefaultEntries()) {
        const auto clip = SoundLibrary::NamedClip(entry.name);
        ASSERT_TRUE(clip) << entry.name;
        EXPECT_LT(ClipPeak(*clip) * entry.volume, kCeiling) << entry.name;
    }
}

// The mix as OpenAL Soft's wave writer records it, its limiter off: the game runs headless (the null
// device) up to the moment worth hearing, then on the writer in real time, as a phone would play it.
class MixCaptureTest : public MiniGameFixture {
protected:
    void SetUp() override {
        // OpenAL Soft reads its settings once a process: one folder per process.
        dir_ = fs::temp_directory_path() / ("fifteen-mix-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        wav_ = dir_ / "capture.wav";
        std::ofstream conf(dir_ / "alsoft.conf");
        conf << "[general]\ndrivers = wave\noutput-limiter = false\ndither = false\nsample-type = float32\n"
                "frequency = 44100\n[wave]\nfile = "
             << wav_.string() << "\n";
        conf.close();
        ::setenv("ALSOFT_CONF", (dir_ / "alsoft.conf").c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
        MiniGameFixture::SetUp();
    }
    void TearDown() override {
        engine::Engine::Get().Service<engine::AudioSystem>().CloseDevice();
        MiniGameFixture::TearDown();
        ::unsetenv("ALSOFT_CONF");
        ::unsetenv("ALSOFT_DRIVERS");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Opens the wave writer; false (the test then skips) where OpenAL Soft offers none.
    bool OpenWriter() {
        auto& audio = engine::Engine::Get().Service<engine::AudioSystem>();
        return audio.OpenDevice() && fs::exists(wav_);
    }

    // Frames paced to the wall clock, so the writer hears them at the speed a player would. Each
    // frame runs perFrame (which may step the frame itself, by a touch) or a plain step.
    void RealTime(double seconds, const std::function<void(std::int64_t)>& perFrame = {}) {
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t first = engine::Time::frameCount();
        const auto frames = static_cast<std::int64_t>(seconds / frameDt);
        for (std::int64_t f = 0; f < frames; f = engine::Time::frameCount() - first) {
            const std::int64_t before = engine::Time::frameCount();
            if (perFrame) perFrame(f);
            if (engine::Time::frameCount() == before) Step();
            std::this_thread::sleep_until(
                start + std::chrono::duration<double>(
                            static_cast<double>(engine::Time::frameCount() - first) * frameDt));
        }
    }

    // The capture's peak, 0..1 (float samples may exceed 1 when the mix clips).
    float CapturePeak() {
        engine::Engine::Get().Service<engine::AudioSystem>().CloseDevice();
        std::ifstream in(wav_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto u16 = [&](std::size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
        if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) {
            ADD_FAILURE() << "the capture is no wave file";
            return 0;
        }
        unsigned format = 0, bits = 0;
        std::size_t at = 12;
        while (at + 8 <= bytes.size()) {
            const std::string id(bytes.data() + at, 4);
            const std::size_t size = u32(at + 4);
            if (id == "fmt ") {
                format = u16(at + 8);
                bits = u16(at + 22);
                if (format == 0xFFFE) format = u16(at + 32);  // the extensible format's sub-format
            } else if (id == "data") {
                at += 8;
                break;
            }
            at += 8 + size;
        }
        float peak = 0;
        samples_ = 0;
        if (format == 3 && bits == 32) {
            for (; at + 4 <= bytes.size(); at += 4, ++samples_) {
                float v;
                std::memcpy(&v, bytes.data() + at, 4);
                peak = std::max(peak, std::fabs(v));
            }
        } else if (format == 1 && bits == 16) {
            for (; at + 2 <= bytes.size(); at += 2, ++samples_)
                peak = std::max(peak,
                                std::fabs(static_cast<float>(static_cast<std::int16_t>(u16(at))) / 32768.f));
        } else {
            ADD_FAILURE() << "unexpected capture format " << format << "/" << bits;
        }
        return peak;
    }

    std::size_t samples_ = 0;
    fs::path dir_, wav_;
};

TEST_F(MixCaptureTest, ARedLightWithShotsStaysBelowMinusOneDbfs) {
    BootLevel(Game1::RegisterScenes, Game1::kSceneIndex);
    Tap(ScreenMiddle());
    ASSERT_TRUE(StepUntil([] { return PlayerController::I && PlayerController::I->IsGameRun; }, 200));
    // Walk through the first green light; the writer opens as the doll turns, with the bots still moving.
    KeyDown(engine::Key::W);
    auto* ui = UiManager::instance.get();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(StepUntil([ui] { return ui->red->activeSelf(); }, 600));
    if (!OpenWriter()) GTEST_SKIP() << "OpenAL Soft's wave writer is not available here";
    int shots = 0;
    RealTime(3.0, [&](std::int64_t) {
        if (auto* sounds = SoundManagerByString::I())
            for (const char* name : {"fire1", "fire2"})
                if (auto* entry = sounds->Find(name); entry && entry->audio && entry->audio->isPlaying())
                    ++shots;
    });
    KeyUp(engine::Key::W);
    EXPECT_GT(shots, 0) << "no shot was fired during the capture";
    const float peak = CapturePeak();
    EXPECT_GT(samples_, 44100u) << "the writer recorded less than a second";
    EXPECT_GT(peak, 0.05f) << "the capture is silent";
    EXPECT_LT(peak, kCeiling) << "peak " << 20 * std::log10(peak) << " dBFS";
}

TEST_F(MixCaptureTest, TheTugOfWarWinStaysBelowMinusOneDbfs) {
    BootLevel(Game5::RegisterScenes, Game5::kSceneIndex);
    TapButton("BtnStart");
    ASSERT_TRUE(StepUntil([] { return Playing(); }, 120));
    auto tap = [this] {
        TouchDown(ScreenMiddle());
        TouchUp(ScreenMiddle());
    };
    // Steady taps pull the rope; the writer opens a little before it reaches the end.
    auto nearEnd = [] { return Game5::PlayerControl::I->RopeZ() < -0.8f * Game5::PlayerControl::kRopeEnd; };
    for (int f = 0; f < 60 * 40 && !nearEnd() && Playing(); f += 12) {
        tap();
        Step(10);
    }
    ASSERT_TRUE(nearEnd());
    ASSERT_TRUE(Playing());
    if (!OpenWriter()) GTEST_SKIP() << "OpenAL Soft's wave writer is not available here";
    RealTime(4.0, [&](std::int64_t f) {
        if (Playing() && f % 12 == 0) tap();
    });
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    const float peak = CapturePeak();
    EXPECT_GT(peak, 0.05f) << "the capture is silent";
    EXPECT_LT(peak, kCeiling) << "peak " << 20 * std::log10(peak) << " dBFS";
}

}  // namespace
}  // namespace fifteen::testing
