#include "game/core/scenes/CoreScenes.h"

// The result scene's panels come with the shell; the skeleton holds its game master.
void BuildResultScene(engine::Scene& scene) { CreateGameMaster(scene, false); }
