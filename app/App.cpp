#include "app/App.h"

#include <cstdio>

#include "app/Options.h"
#include "engine/core/Core.h"

namespace fifteen::app {

int Run(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    engine::Engine engine;
    const double frameDt = 1.0 / 60.0;
    const double seconds = options->seconds.value_or(options->headless ? 10.0 : 1e300);
    double elapsed = 0;
    while (elapsed + 1e-9 < seconds && !engine.quitRequested()) {
        engine.Frame(frameDt);
        elapsed += frameDt;
    }
    return 0;
}

}  // namespace fifteen::app
