#include "app/App.h"

#include <cstdio>

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/math/Random.h"

namespace fifteen::app {

int Run(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    if (options->seed) engine::Random::InitState(*options->seed);
    engine::Engine engine;
    return RunFrames(engine, *options);
}

}  // namespace fifteen::app
