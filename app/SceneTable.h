#pragma once

namespace fifteen::app {

// Registers every scene of the build: the loading scene (0), the result scene (1) and the level scenes
// of the mini-games (2 to 16) that exist.
void RegisterScenes();

}  // namespace fifteen::app
