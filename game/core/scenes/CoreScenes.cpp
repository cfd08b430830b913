/*
 * Binds the loading and result scenes to their builders and makes the game master that scenes
 * carry. A level's master also brings an effect manager into the same scene, while the loading and
 * result scenes go without one.
 */
#include "game/core/scenes/CoreScenes.h"

#include "engine/data/DataAssets.h"
#include "game/core/GameMaster.h"
#include "game/core/SOVoidEvent.h"
#include "game/core/pools/EffectManagerBuilder.h"

void RegisterCoreScenes() {
    engine::SceneTable::Register(kLoadingSceneIndex, "Loading", BuildLoadingScene);
    engine::SceneTable::Register(kResultSceneIndex, "Result", BuildResultScene);
}

GameMaster* CreateGameMaster(engine::Scene& scene, bool isGameScene) {
    auto* master = engine::GameObject::Create("GameMaster", scene)->AddComponent<GameMaster>();
    master->m_IsNeedDestroy = true;
    master->_isGameScene = isGameScene;
    master->_eventGameStart = &engine::DataAssets::Get<SOVoidEvent>("EventGameStart");
    if (isGameScene) CreateEffectManager(scene);
    return master;
}
