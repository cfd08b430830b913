#pragma once

#include "engine/core/SceneManager.h"

class GameMaster;

// Scene indices 0 (loading) and 1 (result); 2 to 16 are the level scenes of mini-games 1 to 15.
constexpr int kLoadingSceneIndex = 0;
constexpr int kResultSceneIndex = 1;

void BuildLoadingScene(engine::Scene& scene);
void BuildResultScene(engine::Scene& scene);

// Registers the loading and result scenes in the scene table.
void RegisterCoreScenes();

// The game master every scene carries (it ends with its scene). Level scenes pass true; their plays
// raise the shared game-start channel "EventGameStart".
GameMaster* CreateGameMaster(engine::Scene& scene, bool isGameScene);
