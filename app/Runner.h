#pragma once

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace fifteen::app {

// Drives the frame loop until the run ends: a window with the real clock when there is a display,
// otherwise headless on the manual clock (1/60 s frames, no sleeping). Returns the exit code.
int RunFrames(engine::Engine& engine, const Options& options);

}  // namespace fifteen::app
