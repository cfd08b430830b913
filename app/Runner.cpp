#include "app/Runner.h"

#include "engine/core/Engine.h"

namespace fifteen::app {

int RunFrames(engine::Engine& engine, const Options& options) {
    const double frameDt = 1.0 / 60.0;
    const double seconds = options.seconds.value_or(options.headless ? 10.0 : 1e300);
    double elapsed = 0;
    while (elapsed + 1e-9 < seconds && !engine.quitRequested()) {
        engine.Frame(frameDt);
        elapsed += frameDt;
    }
    return 0;
}

}  // namespace fifteen::app
