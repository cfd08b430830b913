/*
 * Runs two independent coroutines, so music can start as soon as the saved data is in while the
 * level flow waits out its 5.5 + 0.5 seconds.
 */
#include "game/core/LoadingControl.h"

#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"

void LoadingControl::Start() {
    StartCoroutine(IELoadGame());
    StartCoroutine(IEPlayMusic());
}

engine::Routine LoadingControl::IELoadGame() {
    co_await engine::Wait::Seconds(kWaitBeforeAppOpenAd);
    ServiceHooks::Ads().ShowAOA(false);
    co_await engine::Wait::Seconds(kWaitAfterAppOpenAd);
    // The level list has to be in place before LoadGame, whose reload picks the scene from it.
    if (GameConfig* config = GameConfig::I())
        config->LoadLevelFromRemote();
    else
        engine::Log::Error("LoadingControl: no GameConfig, the level list cannot be loaded");
    EventManager::LoadingLoadScene(true);
    if (GameMaster* master = GameMaster::I())
        master->LoadGame(0);
    else
        engine::Log::Error("LoadingControl: no GameMaster, cannot pass to the first level");
}

engine::Routine LoadingControl::IEPlayMusic() {
    auto loaded = engine::Wait::Until([] { return DataManager::loadDone; });
    co_await loaded;
    DataManager* data = DataManager::I();
    // Read only after loading, since the record's default has music on.
    if (data && data->GameData().IsMusic)
        if (auto* source = audioSource.get()) source->Play();
}
