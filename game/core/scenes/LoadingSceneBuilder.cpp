/*
 * Assembles the loading scene: the game master, the data, sound and haptics managers, the level
 * list, the overlay, the visible screen and the loading control. The control is made last, when
 * the objects it may look for already exist. The visible screen itself is built by
 * BuildLoadingScreen.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LoadingControl.h"
#include "game/core/UIAllGame.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/LoadingScreen.h"

namespace {

// The static local synthesises the clip on the first call and hands the same one to later calls.
std::shared_ptr<engine::AudioClip> LoadingMusic() {
    static const auto clip = engine::AudioClip::Melody(
        "Mx_Loading", {{392.f, 0.3f}, {523.25f, 0.3f}, {659.25f, 0.3f}, {523.25f, 0.3f}, {0.f, 0.2f}});
    return clip;
}

// Above every scene's canvases.
constexpr int kOverlaySortingOrder = 1000;

// The image is stretched over its parent and left inactive, so it covers nothing until other code
// activates its object.
engine::Image* FullScreenImage(const char* name, const engine::Component* parent, engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    rect->gameObject()->SetActive(false);
    return image;
}

// The black image hides the view when shown. The other has zero alpha, so it stays invisible even
// when active and can matter only to input.
UIAllGame* CreateOverlay() {
    auto* canvas = engine::Canvas::Create("UIAllGame", kOverlaySortingOrder);
    auto* overlay = canvas->gameObject()->AddComponent<UIAllGame>();
    overlay->_loadingScene = FullScreenImage("LoadingScene", canvas, engine::Color::Black());
    overlay->_preventTouchUI = FullScreenImage("PreventTouchUI", canvas, engine::Color(0, 0, 0, 0))->gameObject();
    return overlay;
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    CreateGameMaster(scene, false);
    engine::GameObject::Create("DataManager", scene)->AddComponent<DataManager>();
    MyLib::SoundManager::Create(scene);
    HapticManager::Create(scene);
    engine::GameObject::Create("GameConfig", scene)->AddComponent<GameConfig>()->_gameSceneIDs =
        GameConfig::DefaultLevelList();
    CreateOverlay();
    BuildLoadingScreen(scene);

    auto* loading = engine::GameObject::Create("LoadingControl", scene);
    // The source gets its clip and loop flag here but is not started; the control receives it for
    // that.
    auto* music = loading->AddComponent<engine::AudioSource>();
    music->SetClip(LoadingMusic());
    music->SetLoop(true);
    loading->AddComponent<LoadingControl>()->audioSource = music;
}
