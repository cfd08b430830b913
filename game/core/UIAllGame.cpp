#include "game/core/UIAllGame.h"

#include <algorithm>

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
    if (auto* image = _loadingScene.get()) image->SetActive(true);
    SetAlpha(0);
    _fade = StartCoroutine(Fade(1));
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
    const auto op = async;
    co_await engine::Wait::Until([op] { return op->readyToActivate() || op->isDone() || op->failed(); });
    if (isLoading) {
        isLoading = false;
        co_await engine::Wait::Seconds(kFirstLoadHoldSeconds);
    }
    op->SetAllowSceneActivation(true);
    co_await engine::Wait::Until([op] { return op->isDone() || op->failed(); });
    _switching = false;
    if (op->failed()) engine::Log::Error("UIAllGame: loading scene ", id, " failed; staying in the current scene");
    DoEndFade();
    co_await engine::Wait::Seconds(kFadeSeconds);
    EnableTouchUI();
}

void UIAllGame::DoEndFade() {
    StopCoroutine(_fade);
    _fade = StartCoroutine(Fade(0));
}

engine::Routine UIAllGame::Fade(float to) {
    const float from = _alpha;
    float t = 0;
    while (t < kFadeSeconds) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime();
        SetAlpha(from + (to - from) * std::min(1.f, t / kFadeSeconds));
    }
    SetAlpha(to);
    if (to <= 0)
        if (auto* image = _loadingScene.get()) image->SetActive(false);
}

void UIAllGame::SetAlpha(float alpha) { _alpha = alpha; }
