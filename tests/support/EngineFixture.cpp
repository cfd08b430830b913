/*
 * Builds an engine before each test and takes it down after, with frames run only when a test
 * steps them. Scenes enter a static table under rising indices, and loading goes through that
 * table.
 */
#include "tests/support/EngineFixture.h"

#include <cmath>

#include "engine/math/Random.h"

namespace fifteen::testing {

void EngineFixture::SetUp() {
    engine::Log::SetConsoleMinLevel(engine::LogLevel::Warning);
    log_ = std::make_unique<engine::LogCapture>();
    engine_ = std::make_unique<engine::Engine>();
    // The one global generator lives on from the test before; each test draws as a fresh process does.
    engine::Random::InitState(0);
}

void EngineFixture::TearDown() {
    // The engine goes first, so the log capture still exists while it shuts down.
    engine_.reset();
    engine::SceneTable::Clear();
    log_.reset();
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(frameDt);
}

void EngineFixture::StepSeconds(double seconds) {
    // The small subtraction absorbs division error: a quotient a hair above 6 stays 6 frames,
    // while 6.6 becomes 7.
    const int frames = static_cast<int>(std::ceil(seconds / frameDt - 1e-9));
    Step(frames);
}

bool EngineFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Sees the result of the last frame, which the loop leaves untested.
    return done();
}

int EngineFixture::RegisterScene(engine::SceneBuilder build, const std::string& name) {
    const int index = nextIndex_++;
    engine::SceneTable::Register(index, name + std::to_string(index), std::move(build));
    return index;
}

engine::Scene& EngineFixture::LoadScene(engine::SceneBuilder build, const std::string& name) {
    engine::SceneManager::LoadScene(RegisterScene(std::move(build), name));
    return *engine::SceneManager::GetActiveScene();
}

}  // namespace fifteen::testing
