#include "app/App.h"

#include <cstdio>
#include <random>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/SceneTable.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/Database.h"
#include "engine/math/Random.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/services/Bootstrap.h"

namespace fifteen::app {

int Run(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    // Each launch plays differently unless a seed is asked for; the log says how to replay it.
    const unsigned seed = options->seed ? *options->seed : std::random_device{}();
    engine::Random::InitState(seed);
    engine::Log::Info("Random seed ", seed, options->seed ? " (from --seed)" : " (fresh; --seed replays this run)");
    int code = 0;
    {
        engine::Engine engine;
        engine::Database::OpenDefault(options->dataDir);
        // The services size their ad views from the screen as they start.
        engine::Screen::SetSize(options->width, options->height);
        // The services object exists before the first scene, so every reader has its values at once.
        fifteen::services::Bootstrap({options->dataDir, options->remoteConfigFile, options->scenarioFile, {}});
        RegisterScenes();
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        code = RunFrames(engine, *options);
    }
    engine::Database::CloseCurrent();
    return code;
}

}  // namespace fifteen::app
