#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

// The revive offer of a level scene: on the first loss of a play it counts down from
// durationCountdown; a rewarded ad before the end revives the play, declining or running out ends it.
// Its object stays active for the whole scene; only `main` is shown and hidden.
class UIButtonRevive : public Singleton<UIButtonRevive> {
public:
    UIButtonRevive() { m_IsNeedDestroy = true; }
    // A copy keeps the scene settings, not a running countdown.
    UIButtonRevive(const UIButtonRevive& other)
        : Singleton(other),
          main(other.main),
          canvasGroup(other.canvasGroup),
          button(other.button),
          tmpTimer(other.tmpTimer),
          imgProgress(other.imgProgress),
          durationCountdown(other.durationCountdown),
          timer(other.durationCountdown) {}

    // Set in the scene.
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> tmpTimer;
    engine::Ref<engine::Image> imgProgress;
    int durationCountdown = 10;

    // True when the offer shows, false when it hides or is declined.
    static inline engine::Event<bool> OnShowHide;
    int timer = 10;
    // The accept ad has earned its reward; listeners run in subscription order.
    static inline engine::Event<> OnRevive;
    engine::RoutineHandle crCountDown;

    void Start() override;

    void Show();
    void Hide();
    void RaiseRevive();
    void OnClickNothanks();
    void StartCountdown();
    void StopCountdown();

    // Shown and counting: the player may still choose.
    bool IsCounting() const { return _state == State::Counting; }
    // The countdown stands still while the offer's own rewarded ad covers the game.
    bool IsHeldByAd();

private:
    enum class State { Hidden, Counting, Declined };

    engine::Routine IECountDown();
    engine::Routine WaitOneSecond();
    void ShowTimer();
    // The offer's choice still counts: this showing is open and the play has not ended otherwise.
    bool IsOpen(std::uint64_t session) const;
    void OnRewardEarned();
    void OnDeclineDone();
    void EndPlay();

    State _state = State::Hidden;
    std::uint64_t _session = 0;
    bool _acceptAdPending = false;
};
