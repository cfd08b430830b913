/*
 * Runs scene switches behind a full-screen image, one at a time. LoadScene checks the request and
 * starts the IELoadScene coroutine, which fades the image in, loads the scene while holding back
 * its activation, lets it activate, then fades the image out and lifts the touch block. _switching
 * turns away further requests until the fade-out begins, and _fade holds the current fade so that
 * a new one can replace it. When a scene's builder fails, FallbackScene picks a substitute.
 * DoEndFade is also bound to the game-init event, so a fade-out can start without a switch.
 */
#include "game/core/UIAllGame.h"


#include <algorithm>

#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/scenes/CoreScenes.h"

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

// Does not raise the touch blocker itself; a caller that wants input blocked calls DisableTouchUI.
// A request refused because a switch is running leaves the blocker alone, since that switch lifts
// it at its end. An unknown id starts no coroutine, so the blocker has to be lifted here.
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
    // Stops a fade-out that may still be running, which would otherwise work on the same alpha as
    // the new fade-in.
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
    // Without this the new scene could appear as soon as it is loaded, before the optional
    // first-load hold below has passed.
    async->SetAllowSceneActivation(false);
    // The wait conditions capture a raw pointer, so this local shared_ptr keeps the operation
    // alive even if the public async member is reassigned during a wait.
    std::shared_ptr<engine::AsyncOperation> op = async;
    // Named awaiters: GCC 12 destroys a non-trivial temporary of a co_await expression twice.
    auto loaded = engine::Wait::Until([raw = op.get()] { return raw->readyToActivate() || raw->isDone() || raw->failed(); });
    co_await loaded;
    // The flag is cleared as it is used, so the hold applies to one switch and later ones go
    // straight on.
    if (isLoading) {
        isLoading = false;
        co_await engine::Wait::Seconds(kFirstLoadHoldSeconds);
    }
    op->SetAllowSceneActivation(true);
    auto activated = engine::Wait::Until([raw = op.get()] { return raw->isDone() || raw->failed(); });
    co_await activated;

    // A builder that threw leaves its scene active and empty: go on to the next level (nothing of the
    // failed one is marked or saved), then to the loading scene; never more than two fallbacks.
    for (int fallbacks = 0; op->failed(); ++fallbacks) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        // Tells two failures apart: if the requested scene is not the active one, it never took
        // over and the current scene is kept; if it is active, its builder failed and a substitute
        // is needed.
        if (!active || active->buildIndex() != id) {
            engine::Log::Error("UIAllGame: loading scene ", id, " failed; staying in the current scene");
            break;
        }
        if (fallbacks == 2) {
            engine::Log::Error("UIAllGame: scene ", id, " (", active->name(), ") failed to build too; no more fallbacks");
            break;
        }
        const int next = fallbacks == 0 ? FallbackScene(id) : kLoadingSceneIndex;
        engine::Log::Error("UIAllGame: scene ", id, " (", active->name(), ") failed to build; loading scene ", next,
                           " instead");
        id = next;
        op = engine::SceneManager::LoadSceneAsync(id);
        async = op;
        auto rebuilt = engine::Wait::Until([raw = op.get()] { return raw->isDone() || raw->failed(); });
        co_await rebuilt;
    }
    _switching = false;
    DoEndFade();
    co_await engine::Wait::Seconds(kFadeSeconds);
    EnableTouchUI();
}

// Tries the saved level index first, because a scene listed twice could not be placed by a search,
// which finds its first position. With levels {3, 4, 5}, a failed 4 at index 1 gives 5, and a
// failed 5 at index 2 wraps to (2 + 1) % 3 = 0, giving 3. If the next entry is the failed scene
// itself, as in a list of one, the loading scene is used.
int UIAllGame::FallbackScene(int failed) {
    GameConfig* config = GameConfig::I();
    GameMaster* master = GameMaster::I();
    if (!config || config->GameSceneIDs().empty()) return kLoadingSceneIndex;
    const auto& list = config->GameSceneIDs();
    const int n = static_cast<int>(list.size());
    int at = master ? master->LEVEL() : 0;
    if (at < 0 || at >= n || list[static_cast<std::size_t>(at)] != failed) {
        const auto it = std::find(list.begin(), list.end(), failed);
        // Not a level (the result scene): the level at the saved index, unless that is the one that failed.
        if (it == list.end()) return list[static_cast<std::size_t>(std::clamp(at, 0, n - 1))];
        at = static_cast<int>(it - list.begin());
    }
    const int next = list[static_cast<std::size_t>((at + 1) % n)];
    return next == failed ? kLoadingSceneIndex : next;
}

void UIAllGame::DoEndFade() {
    _fade.Kill();
    engine::Image* image = _loadingScene.get();
    if (!image) return;
    // The completion runs later, so it holds a Ref and checks it again in case the image has gone
    // by then.
    engine::Ref<engine::Image> fading = image;
    _fade = engine::Tween::Fade(image, 0, kFadeSeconds).OnComplete([fading] {
        if (engine::Image* done = fading.get()) done->gameObject()->SetActive(false);
    });
}
