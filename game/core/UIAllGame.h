#pragma once

#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"

// The persistent overlay behind which every scene switch happens: it fades a full-screen image in,
// loads the next scene while the image covers the screen, fades it out and lifts the touch block.
class UIAllGame : public Singleton<UIAllGame> {
public:
    UIAllGame() = default;
    UIAllGame(const UIAllGame& other)
        : Singleton(other), isLoading(other.isLoading), _loadingScene(other._loadingScene),
          _preventTouchUI(other._preventTouchUI) {}

    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kFirstLoadHoldSeconds = 1.f;

    // The next switch holds 1 s longer, once.
    bool isLoading = false;
    // Set in the scene: the full-screen fade image and the full-screen touch blocker (active: blocked).
    engine::Ref<engine::Image> _loadingScene;
    engine::Ref<engine::GameObject> _preventTouchUI;
    std::shared_ptr<engine::AsyncOperation> async;

    void LoadScene(int id);
    void DisableTouchUI();
    void EnableTouchUI();
    void DoEndFade();
    void OnLoadingLoadScene(bool isLoad);

    bool switching() const { return _switching; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IELoadScene(int id);
    // Where to go when scene `failed` was built but its builder threw: the level after it in the list.
    static int FallbackScene(int failed);

    bool _switching = false;
    engine::TweenHandle _fade;
};
