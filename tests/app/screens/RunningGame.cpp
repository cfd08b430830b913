/*
 * Hosts the whole game in a test on a clock the test moves itself. Launch() builds the log
 * capture, device, engine, services and renderer in that order, and TearDown() takes them apart
 * again. Time passes through Frame(), which Step(), Seconds(), RunUntil() and the input helpers
 * all reach in the end, so a wait is counted in game time and not in real time. Draw() fills the
 * pixel buffer that Pixel(), DistinctColours() and ShareOf() read, so it has to come before them.
 */
#include "tests/app/screens/RunningGame.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "app/SceneTable.h"
#include "engine/core/Screen.h"
#include "engine/data/Database.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/services/Bootstrap.h"

namespace fifteen::testing {

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The environment variable wins. Otherwise the directory sits beside the one holding the
// executable: /build/bin/tests gives /build/artefacts. If the link cannot be read, the temporary
// directory serves.
fs::path ArtefactsDir() {
    if (const char* dir = std::getenv("FIFTEEN_ARTEFACTS")) return dir;
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::temp_directory_path() / "artefacts" : exe.parent_path().parent_path() / "artefacts";
}

}  // namespace

bool RunningGame::Launch(int width, int height, const std::string& remoteJson,
                         const std::string& scenarioJson) {
    width_ = width;
    height_ = height;
    dir_ = fs::temp_directory_path() / ("fifteen-screens-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "remote.json") << remoteJson;
    std::ofstream(dir_ / "scenario.json") << scenarioJson;

    // Made first, so that messages from the rest of the launch are captured too.
    log_ = std::make_unique<engine::LogCapture>();
    device_ = engine::GraphicsDevice::Create({.width = width, .height = height, .offscreen = true});
    // Leaving here, or when attaching fails below, is fine for TearDown(), which copes with
    // members that were never set.
    if (!device_) return false;
    engine_ = std::make_unique<engine::Engine>();
    engine::Database::OpenDefault(dir_ / "data");
    engine::Screen::SetSize(width, height);
    services::Bootstrap({dir_ / "data", dir_ / "remote.json", dir_ / "scenario.json", {}});
    app::RegisterScenes();
    engine::TtfTextMeasurer::Install();
    engine::Screen::SetSize(width, height);
    device_->SetOffscreenSize(width, height);
    renderer_ = &engine_->Service<engine::RenderSystem>();
    renderer_->samples = 1;
    if (!renderer_->Attach(device_.get())) return false;
    // Draw() asks for its pictures itself, so the many frames stepped through in between need
    // none.
    renderer_->drawing = false;
    engine::SceneManager::LoadScene(kLoadingSceneIndex);
    return true;
}

// The renderer is a service of the engine and works on the device, so it is detached while both
// are alive, and the raw pointer is cleared before the engine goes. The database, text measurer
// and screen size are process-wide and would otherwise carry over into the next test.
void RunningGame::TearDown() {
    if (renderer_) renderer_->Detach();
    renderer_ = nullptr;
    engine_.reset();
    device_.reset();
    engine::Database::CloseCurrent();
    engine::Text::SetMeasurer(nullptr);
    engine::Screen::SetSize(1080, 1920);
    if (!dir_.empty()) fs::remove_all(dir_);
}

int RunningGame::ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->buildIndex() : -1;
}

bool RunningGame::ArriveInLobby(int sceneIndex) {
    const bool arrived = RunUntil([&] { return ActiveScene() == sceneIndex && GameMaster::I(); }, 30);
    if (!arrived) return false;
    // The app-open ad of the first lobby, then the overlay's fade: a player waits for both.
    for (int calm = 0; calm < 90;) {
        Step();
        // Needs 90 unpaused frames in a row, 1.5 seconds; a single paused frame starts the count
        // again, so an ad that opens late is waited out as well.
        calm = engine_->paused() ? 0 : calm + 1;
    }
    // The scene is checked again because it could have changed during the wait.
    return ActiveScene() == sceneIndex;
}

void RunningGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(kFrame);
}

// Device events are pumped after the engine's frame, and the database is flushed last, so writes
// made by either reach it within the same frame.
void RunningGame::Frame(double dt) {
    engine_->Frame(dt);
    services::PumpDevice();
    engine::Database::FlushCurrent();
}

void RunningGame::Seconds(double seconds) {
    // Rounds up to whole frames: 0.02 seconds is 1.2 frames and runs 2, so the time asked for has
    // really passed.
    Step(static_cast<int>(std::ceil(seconds / kFrame)));
}

// The condition is tested before a frame is run, so one that already holds costs no time, and once
// more at the end, so the last frame's effect still counts.
bool RunningGame::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        Step();
    }
    return done();
}

void RunningGame::Tap(engine::Vector2 point) {
    auto& input = engine_->Service<engine::InputSystem>();
    input.Queue(engine::InputEvent::Down(0, point));
    // Press and release are handled in separate frames, so the game sees the finger down for one
    // of them.
    Step();
    input.Queue(engine::InputEvent::Up(0, point));
    Step();
}

void RunningGame::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    auto& input = engine_->Service<engine::InputSystem>();
    input.Queue(engine::InputEvent::Down(0, from));
    Step();
    // Counting from 1 makes the last move land exactly on the target: with 20 frames the steps are
    // 5, 10 and so on up to 100 per cent of the way.
    for (int i = 1; i <= frames; ++i) {
        input.Queue(engine::InputEvent::Move(
            0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
        Step();
    }
    Step(10);  // held still, so the list does not fling on
    input.Queue(engine::InputEvent::Up(0, to));
    Step();
}

engine::RectTransform* RunningGame::Button(const std::string& name) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
        if (button->gameObject()->name() == name && button->isActiveAndEnabled())
            return button->GetComponent<engine::RectTransform>();
    // This records a failure without leaving the function, so callers must still expect the null
    // that follows.
    ADD_FAILURE() << "no button " << name << " on the screen";
    return nullptr;
}

void RunningGame::TapButton(const std::string& name) {
    if (engine::RectTransform* button = Button(name)) Tap(button->screenRect().center());
}

void RunningGame::Draw(const std::string& name) {
    renderer_->DrawFrame();
    frame_ = renderer_->ReadFrame();
    std::error_code ec;
    // An error in making the directory is dropped, so it does not by itself fail a test that needs
    // just the pixels.
    fs::create_directories(ArtefactsDir(), ec);
    renderer_->SaveScreenshot((ArtefactsDir() / (name + ".png")).string());
}

// Points outside the window are clamped to its edge. At a width of 720, the point (10, 2) starts
// at byte (2 * 720 + 10) * 4 = 5800.
engine::Color RunningGame::Pixel(engine::Vector2 point) const {
    const int x = std::clamp(static_cast<int>(point.x), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(point.y), 0, height_ - 1);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    // Before the first Draw() the buffer is empty, and a clear colour is returned instead of
    // reading past its end.
    if (at + 3 >= frame_.size()) return engine::Color::Clear();
    return {frame_[at] / 255.f, frame_[at + 1] / 255.f, frame_[at + 2] / 255.f, 1};
}

int RunningGame::DistinctColours(const engine::Rect& box, int stride) const {
    std::set<unsigned> seen;
    for (float y = box.yMin(); y < box.yMax(); y += static_cast<float>(stride))
        for (float x = box.xMin(); x < box.xMax(); x += static_cast<float>(stride)) {
            const engine::Color c = Pixel({x, y});
            // Cuts a channel to 32 levels, so 200 and 205 both become 24 and slight shading does
            // not count as a new colour.
            seen.insert(unsigned(c.r * 31) << 10 | unsigned(c.g * 31) << 5 | unsigned(c.b * 31));
        }
    return static_cast<int>(seen.size());
}

float RunningGame::ShareOf(const engine::Rect& box, engine::Color colour, int tolerance) const {
    int near = 0, all = 0;
    for (float y = box.yMin(); y < box.yMax(); y += 1)
        for (float x = box.xMin(); x < box.xMax(); x += 1) {
            const engine::Color c = Pixel({x, y});
            // The channel that is furthest off decides: with a tolerance of 24, a pixel that is 30
            // off in blue alone is not counted.
            const float d =
                std::max({std::abs(c.r - colour.r), std::abs(c.g - colour.g), std::abs(c.b - colour.b)});
            near += d * 255 <= static_cast<float>(tolerance);
            ++all;
        }
    // An empty box has no pixels to divide by and gives 0.
    return all ? static_cast<float>(near) / static_cast<float>(all) : 0;
}

}  // namespace fifteen::testing
