#include "game/core/UIAllGame.h"


#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"

void UIAllGame::OnEnable() {
    EventManager::OnGameInitDone.Add(this, &UIAllGame::DoEndFade);
    EventManager::OnLoadingLoadScene.Add(this, &UIAllGame::OnLoadingLoadScene);
}

void UIAllGame::OnDisable() {
    EventManager::OnGameInitDone.Remove(this, &UIAllGame::DoEndFade);
    EventManager::OnLoadingLoadScene.Remove(this, &UIAllGame::OnLoadingLoadScene);
}

void UIAllGame::OnLoadingLoadScene(bool isLoad) { isLoading = isLoad; }

void UIAllGame::DisableTouchUI() {
    if (auto* blocker = _preventTouchUI.get()) blocker->SetActive(true);
}

void UIAllGame::EnableTouchUI() {
    if (auto* blocker = _preventTouchUI.get()) blocker->SetActive(false);
}

void UIAllGame::LoadScene(int id) {
    if (_switching) {
        engine::Log::Warning("UIAllGame: a scene switch is already running; ignored the switch to scene ", id);
        return;
    }
    if (!engine::SceneTable::Has(id)) {
        engine::Log::Error("UIAllGame: no scene ", id, " in this build; staying in the current scene");
        EnableTouchUI();
        return;
    }
    _switching = true;
    StartCoroutine(IELoadScene(id));
}

engine::Routine UIAllGame::IELoadScene(int id) {
    _fade.Kill();
    if (engine::Image* image = _loadingScene.get()) {
        image->gameObject()->SetActive(true);
        image->SetAlpha(0);
        _fade = engine::Tween::Fade(image, 1, kFadeSeconds);
    }
    co_await engine::Wait::Seconds(kFadeSeconds);

    async = engine::SceneManager::LoadSceneAsync(id);
    if (!async) {
        engine::Log::Error("UIAllGame: the switch to scene ", id, " could not start; staying in the current scene");
        _switching = false;
        DoEndFade();
        EnableTouchUI();
        co_return;
    }
    async->SetAllowSceneActivation(false);
    const std::shared_ptr<engine::AsyncOperation> op = async;
    // Named awaiters: GCC 12 destroys a non-trivial temporary of a co_await expression twice.
    auto loaded = engine::Wait::Until([raw = op.get()] { return raw->readyToActivate() || raw->isDone() || raw->failed(); });
    co_await loaded;
    if (isLoading) {
        isLoading = false;
        co_await engine::Wait::Seconds(kFirstLoadHoldSeconds);
    }
    op->SetAllowSceneActivation(true);
    auto activated = engine::Wait::Until([raw = op.get()] { return raw->isDone() || raw->failed(); });
    co_await activated;
    _switching = false;
    if (op->failed()) engine::Log::Error("UIAllGame: loading scene ", id, " failed; staying in the current scene");
    DoEndFade();
    co_await engine::Wait::Seconds(kFadeSeconds);
    EnableTouchUI();
}

void UIAllGame::DoEndFade() {
    _fade.Kill();
    engine::Image* image = _loadingScene.get();
    if (!image) return;
    engine::Ref<engine::Image> fading = image;
    _fade = engine::Tween::Fade(image, 0, kFadeSeconds).OnComplete([fading] {
        if (engine::Image* done = fading.get()) done->gameObject()->SetActive(false);
    });
}
