/*
 * Runs the revive offer as a small state machine: Show starts a countdown coroutine, and the offer
 * ends by a rewarded ad, a decline or the time running out. Each showing gets a new _session
 * number, which the coroutine and the ad callbacks keep and compare through IsOpen, so leftovers
 * from an earlier showing change nothing. A reward raises OnRevive, while a decline or a timeout
 * calls the game master's GameOver.
 */
#include "game/shell/revive/UIButtonRevive.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/panels/PanelBase.h"
#include "game/core/sound/SoundManager.h"
#include "game/shell/ads/ShellAds.h"

namespace {

GamePlayControl* Control() {
    GameMaster* master = GameMaster::I();
    return master ? master->gamePlayControl() : nullptr;
}

// Without a game master there is no play to revive. A master without a play control still counts
// as playing, since nothing reports an ending.
bool PlayGoesOn() {
    GameMaster* master = GameMaster::I();
    if (!master || master->TypeStateGame() != TypeStateGame::Playing) return false;
    GamePlayControl* control = master->gamePlayControl();
    return !control || !control->IsEnding();
}

}  // namespace

void UIButtonRevive::Start() {
    if (engine::Button* accept = button.get())
        accept->onClick.Add(this, [this] { RaiseRevive(); });
    else
        engine::Log::Error("UIButtonRevive: no accept button is set; the offer can only be declined");
}

// The session number and state must be set before StartCountdown, because the coroutine copies
// _session and checks both after each tick.
void UIButtonRevive::Show() {
    ++_session;
    _state = State::Counting;
    _acceptAdPending = false;
    if (engine::GameObject* panel = main.get()) {
        if (auto* animated = panel->GetComponent<PanelBase>())
            animated->ActiveMe();
        else
            panel->SetActive(true);
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = true;
    StartCountdown();
    engine::Log::Info("Revive offer: ", durationCountdown, " s to answer");
    OnShowHide.Raise(true);
}

// IECountDown also gets here, and so stops its own coroutine; it returns right after the call.
void UIButtonRevive::Hide() {
    _state = State::Hidden;
    _acceptAdPending = false;
    if (engine::GameObject* panel = main.get()) panel->SetActive(false);
    StopCountdown();
    OnShowHide.Raise(false);
}

void UIButtonRevive::StartCountdown() {
    timer = durationCountdown;
    // Ends a countdown still running, so that two never lower the same timer.
    StopCountdown();
    crCountDown = StartCoroutine(IECountDown());
}

void UIButtonRevive::StopCountdown() {
    if (crCountDown) StopCoroutine(crCountDown);
    crCountDown = {};
}

// Clears the flag as it reads it: once the accept ad is off the screen, or if it never appeared,
// the countdown resumes. The offer stays open, so a reward that comes a little later is still
// accepted.
bool UIButtonRevive::IsHeldByAd() {
    if (_acceptAdPending && !ShellAds::IsAdOnScreen()) _acceptAdPending = false;
    return _acceptAdPending;
}

bool UIButtonRevive::IsOpen(std::uint64_t session) const {
    return session == _session && _state == State::Counting && PlayGoesOn();
}

void UIButtonRevive::ShowTimer() {
    if (engine::Text* label = tmpTimer.get()) {
        label->text = std::to_string(timer);
        // The last punch is killed first, so that two do not scale the label at once.
        engine::Tween::Kill(label->transform(), true);
        engine::Tween::PunchScale(label->transform(), {0.22f, 0.22f, 0}, 0.3f, 6, 0.5f);
    }
    // With 7 of 10 seconds left the ring is 0.7 full. The casts avoid integer division, and a
    // duration of 0 gives an empty ring instead of dividing by zero.
    if (engine::Image* progress = imgProgress.get())
        progress->SetFillAmount(
            durationCountdown > 0 ? static_cast<float>(timer) / static_cast<float>(durationCountdown) : 0.f);
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_ClockTick);
}

// Counts frame time by hand so that frames under the accept ad can be left out. The tolerance
// absorbs rounding: sixty frames of 1/60 s may leave a tiny remainder that would otherwise cost
// another frame.
engine::Routine UIButtonRevive::WaitOneSecond() {
    double left = 1.0;
    while (left > 1e-6) {
        co_await engine::Wait::NextFrame();
        if (!IsHeldByAd()) left -= engine::Time::deltaTime();
    }
}

// Zero is shown for a full second too: from 10 the ticks are 10, 9, ... 0, eleven in all, and the
// play ends when the timer reaches -1. A negative start ends it without a tick.
engine::Routine UIButtonRevive::IECountDown() {
    const std::uint64_t session = _session;
    if (timer < 0) {
        EndPlay();
        co_return;
    }
    for (;;) {
        ShowTimer();
        co_await WaitOneSecond();
        if (!IsOpen(session)) {
            // The play ended some other way (won, or lost for good): nothing is left to offer.
            if (session == _session && _state == State::Counting) Hide();
            co_return;
        }
        --timer;
        if (timer < 0) {
            EndPlay();
            co_return;
        }
    }
}

void UIButtonRevive::EndPlay() {
    if (GameMaster* master = GameMaster::I())
        master->GameOver();
    else
        engine::Log::Error("UIButtonRevive: the countdown ran out in a scene without a game master");
    Hide();
}

void UIButtonRevive::RaiseRevive() {
    if (!IsCounting()) return;
    // Set before the request, so that a reward given inside the call can clear it through Hide.
    _acceptAdPending = true;
    const std::uint64_t session = _session;
    ShellAds::Rewarded("PanelRevive_Accept", [self = engine::Ref<UIButtonRevive>(this), session] {
        UIButtonRevive* offer = self.get();
        if (!offer || !offer->IsOpen(session)) {
            engine::Log::Warning(
                "UIButtonRevive: a revive reward arrived after the offer had ended; ignored");
            return;
        }
        offer->OnRewardEarned();
    });
}

// Listeners run before Hide, while the offer still counts as open. The play control may be
// missing, in which case an empty game name is logged.
void UIButtonRevive::OnRewardEarned() {
    OnRevive.Raise();
    Hide();
    GamePlayControl* control = Control();
    auto& analytics = ServiceHooks::Analytics();
    analytics.LogEvent("Revive", "GameName", control ? control->GetGameName() : std::string());
    analytics.LogEvent("Button_Click", "Button_Name", "PanelRevive_Accept");
}

// The countdown is not held for this ad. If time runs out first, or two presses each bring a
// callback, IsOpen turns the later one away and GameOver is not called again from here.
void UIButtonRevive::OnClickNothanks() {
    if (!IsCounting()) return;
    const std::uint64_t session = _session;
    ShellAds::Interstitial("PanelRevive_Nothanks", [self = engine::Ref<UIButtonRevive>(this), session] {
        UIButtonRevive* offer = self.get();
        if (offer && offer->IsOpen(session)) offer->OnDeclineDone();
    });
}

// Leaves `main` on screen but unpressable, unlike Hide. The state changes before GameOver, so a
// late reward no longer finds the offer open.
void UIButtonRevive::OnDeclineDone() {
    _state = State::Declined;
    _acceptAdPending = false;
    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = false;
    StopCountdown();
    OnShowHide.Raise(false);
    if (GameMaster* master = GameMaster::I()) master->GameOver();
    ServiceHooks::Analytics().LogEvent("Button_Click", "Button_Name", "PanelRevive_Nothanks");
}
