#pragma once

namespace fifteen::app {

// Parses the command line, opens the player's data, registers the scenes and runs the frame loop.
int Run(int argc, char** argv);

}  // namespace fifteen::app
