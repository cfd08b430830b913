#include "app/SceneTable.h"

#include "game/core/scenes/CoreScenes.h"

namespace fifteen::app {

void RegisterScenes() { RegisterCoreScenes(); }

}  // namespace fifteen::app
