#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"

namespace fifteen::testing {

// A fresh engine on the manual clock for each test: build scenes in code, step frames or seconds,
// read the log.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames of frameDt each.
    void Step(int frames = 1);
    // Runs whole frames until at least seconds of device time have passed.
    void StepSeconds(double seconds);
    // Runs frames until done() holds, at most maxFrames; false if it never held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Registers a builder in the scene table under a fresh index; returns the index.
    int RegisterScene(engine::SceneBuilder build, const std::string& name = "Test");
    // Registers a builder under a fresh index and loads it at once (single mode).
    engine::Scene& LoadScene(engine::SceneBuilder build, const std::string& name = "Test");

    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& log() { return *log_; }
    int errorCount() const { return log_->CountLevel(engine::LogLevel::Error); }

    double frameDt = 1.0 / 60.0;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::LogCapture> log_;
    int nextIndex_ = 1000;
};

}  // namespace fifteen::testing
