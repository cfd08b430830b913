#pragma once

// The headless match harness of the mini-games' benchmarks: the loading scene's managers, then one
// level scene played over and over on the manual clock.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/scenes/CoreScenes.h"

class LevelBench {
public:
    static constexpr double kFrameDt = 1.0 / 60.0;

    struct Options {
        void (*registerScenes)() = nullptr;
        int sceneIndex = 0;
        // A play is run this long, then the level is loaded again.
        int framesPerPlay = 60 * 15;
        // Begins the play once the scene has loaded.
        std::function<void(LevelBench&)> start;
        // The player's input before each frame of play, given the frame's number in the play.
        std::function<void(LevelBench&, int)> input;
    };

    explicit LevelBench(Options options) : options_(std::move(options)) {
        engine::Log::SetConsole(false);
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        engine_ = std::make_unique<engine::Engine>();
        RegisterCoreScenes();
        options_.registerScenes();
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs({options_.sceneIndex});
        NewPlay();
    }
    ~LevelBench() {
        engine_.reset();
        engine::SceneTable::Clear();
        ServiceHooks::Reset();
        engine::Database::CloseCurrent();
        engine::Log::SetConsole(true);
    }
    LevelBench(const LevelBench&) = delete;
    LevelBench& operator=(const LevelBench&) = delete;

    void NewPlay() {
        engine::SceneManager::LoadScene(options_.sceneIndex);
        Frames(2);
        if (options_.start) options_.start(*this);
        frames_ = 0;
    }
    // One frame of play (out of line, so that callgrind can count frames of play alone).
    [[gnu::noinline]] void Frame() {
        if (options_.input) options_.input(*this, frames_);
        engine_->Frame(kFrameDt);
        ++frames_;
    }
    bool Spent() const { return frames_ >= options_.framesPerPlay; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrameDt);
    }
    // Between timed iterations: a fresh play, untimed, once this one has run its course.
    void Refresh(benchmark::State& state) {
        if (!Spent()) return;
        state.PauseTiming();
        NewPlay();
        state.ResumeTiming();
    }
    engine::Engine& engine() { return *engine_; }

    // The usual `start`: the play begins as the start panel's button begins it.
    static void StartGame(LevelBench& level) {
        GameMaster::I()->StartGame();
        level.Frames(2);
    }

    // Times whole frames of play.
    static void TimeFrames(benchmark::State& state, LevelBench& level) {
        for (auto _ : state) {
            level.Frame();
            level.Refresh(state);
        }
    }
    // Times one physics step per iteration; the frame of play before it is not timed.
    static void TimePhysicsStep(benchmark::State& state, LevelBench& level) {
        auto& physics = level.engine().Service<engine::PhysicsWorld>();
        for (auto _ : state) {
            state.PauseTiming();
            level.Frame();
            if (level.Spent()) level.NewPlay();
            state.ResumeTiming();
            physics.OnFixedStep(0.02f);
        }
    }

private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    int frames_ = 0;
};
