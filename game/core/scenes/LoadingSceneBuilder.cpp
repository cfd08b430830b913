#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LoadingControl.h"
#include "game/core/UIAllGame.h"
#include "game/core/scenes/CoreScenes.h"

namespace {

std::shared_ptr<engine::AudioClip> LoadingMusic() {
    static const auto clip = engine::AudioClip::Melody(
        "Mx_Loading", {{392.f, 0.3f}, {523.25f, 0.3f}, {659.25f, 0.3f}, {523.25f, 0.3f}, {0.f, 0.2f}});
    return clip;
}

UIAllGame* CreateOverlay(engine::Scene& scene) {
    auto* root = engine::GameObject::Create("UIAllGame", scene);
    auto* overlay = root->AddComponent<UIAllGame>();
    auto* image = engine::GameObject::Create("LoadingScene", root->transform());
    image->SetActive(false);
    auto* blocker = engine::GameObject::Create("PreventTouchUI", root->transform());
    blocker->SetActive(false);
    overlay->_loadingScene = image;
    overlay->_preventTouchUI = blocker;
    return overlay;
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    CreateGameMaster(scene, false);
    engine::GameObject::Create("DataManager", scene)->AddComponent<DataManager>();
    engine::GameObject::Create("GameConfig", scene)->AddComponent<GameConfig>()->_gameSceneIDs =
        GameConfig::DefaultLevelList();
    CreateOverlay(scene);

    auto* loading = engine::GameObject::Create("LoadingControl", scene);
    auto* music = loading->AddComponent<engine::AudioSource>();
    music->SetClip(LoadingMusic());
    music->SetLoop(true);
    loading->AddComponent<LoadingControl>()->audioSource = music;
}
