/*
 * Opens the win or lose panel on Start, then takes a button press through one guarded sequence:
 * BeginChoice locks the panels, AfterInterstitial or AfterReward asks for an ad, and Act runs the
 * button's action from the ad's callback. _choice numbers the presses, so a callback left over
 * from an earlier press is dropped. Actions end in GoOn, which opens the round-end panel once and
 * otherwise loads the game, or in LoadGame directly. Once _leaving is set, no further press or
 * callback gets through.
 */
#include "game/shell/result/ResultScreenControl.h"

#include <utility>

#include "engine/math/Saturating.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Static.h"
#include "game/core/panels/PanelBase.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/shell/ads/ShellAds.h"

namespace {

// A panel with a PanelBase has to be opened through ActiveMe; a plain object is just switched on.
// A null object is skipped, so an unset scene reference does no harm here.
void Open(engine::GameObject* object) {
    if (!object) return;
    if (auto* panel = object->GetComponent<PanelBase>())
        panel->ActiveMe();
    else
        object->SetActive(true);
}

void Close(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void ResultScreenControl::Start() {
    if (Static::TypeGameResult == TypeGameResult::Lose) {
        Open(_objectLose.get());
        Open(_panelLose.get());
    } else if (Static::TypeGameResult == TypeGameResult::Win) {
        Open(_objectWin.get());
        Open(_panelWin.get());
    }
    // CheckShowRate comes before IsShow is read below, so a popup it opens holds the ad back.
    // Without a popup the ad is shown.
    ZK::Rate::RateManager* rate = rateZK.get();
    if (rate)
        rate->CheckShowRate();
    else
        engine::Log::Error(
            "ResultScreenControl: no rating popup is set; the interstitial gate is left as it is");
    ServiceHooks::Banner().HideBanner();
    if (!rate || !rate->IsShow()) {
        // Centred, where the panels leave it room: the lobby's ad zone may have left it on the bottom
        // edge, over the choices.
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowMRec(platform::AdPosition::Centered);
    }
    // The two lose variants exclude each other and are set whatever the result was.
    const bool pass = Static::IsPassLevelWhenLose();
    if (engine::GameObject* variant = _loseLevelPass.get()) variant->SetActive(pass);
    if (engine::GameObject* variant = _loseLevelNotPass.get()) variant->SetActive(!pass);
}

void ResultScreenControl::Update() {
    // A rewarded ad that closed without paying, or never showed, ends the choice.
    if (_adWait == AdWait::Rewarded && !ShellAds::IsAdOnScreen()) EndChoice();
}

// Returns false while an earlier press is still being dealt with or the scene is being left, so
// callers must stop there. A new number makes older callbacks stale: if press 1's ad closed unpaid
// and press 2 follows, _choice is 2 and a late reward for press 1 does nothing.
bool ResultScreenControl::BeginChoice(bool clickSound) {
    if (_choosing || _leaving) return false;
    _choosing = true;
    ++_choice;
    if (engine::CanvasGroup* group = _panelsGroup.get()) group->interactable = false;
    if (clickSound) {
        if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click);
    }
    return true;
}

// While leaving, the panels stay locked, so nothing can be pressed between LoadGame and the scene
// change.
void ResultScreenControl::EndChoice() {
    _adWait = AdWait::None;
    _choosing = false;
    if (_leaving) return;
    if (engine::CanvasGroup* group = _panelsGroup.get()) group->interactable = true;
}

// The button event is logged here and not at the press, so a choice whose ad never calls back is
// not counted. EndChoice comes after the action because it reads the _leaving flag that LoadGame
// may have set; if GoOn opened the round-end panel instead, it unlocks that panel's buttons.
void ResultScreenControl::Act(std::uint64_t choice, const std::string& placement,
                              const std::function<void()>& action) {
    if (choice != _choice || _leaving) return;
    ServiceHooks::Analytics().LogEvent("Button_Click", "Button_Name", placement);
    action();
    EndChoice();
}

void ResultScreenControl::AfterInterstitial(const std::string& placement, std::function<void()> action) {
    // Set before the ad is asked for, so that a callback running inside the call can clear it
    // through EndChoice without being overwritten. Update does not watch this kind: the choice
    // ends only in the callback.
    _adWait = AdWait::Interstitial;
    ShellAds::Interstitial(placement, [self = engine::Ref<ResultScreenControl>(this), choice = _choice,
                                       placement, action = std::move(action)] {
        if (ResultScreenControl* control = self.get()) control->Act(choice, placement, action);
    });
}

// The callback stands for an earned reward; an ad that gives none is noticed by Update. Ending the
// choice there leaves _choice unchanged, so a reward that comes late still counts until the next
// press. The actions capture a bare `this`, which is why the callback checks its Ref before
// calling Act.
void ResultScreenControl::AfterReward(const std::string& placement, std::function<void()> action) {
    _adWait = AdWait::Rewarded;
    ShellAds::Rewarded(placement, [self = engine::Ref<ResultScreenControl>(this), choice = _choice, placement,
                                   action = std::move(action)] {
        if (ResultScreenControl* control = self.get()) control->Act(choice, placement, action);
    });
}

// Saturating, so a balance near the 64-bit limit stops at the maximum instead of wrapping to a
// negative amount.
void ResultScreenControl::AddCoins(std::int64_t amount) {
    if (GameMaster* master = GameMaster::I())
        master->SetCOIN(engine::SaturatingAdd<std::int64_t>(master->COIN(), amount));
    else
        engine::Log::Error("ResultScreenControl: no game master; ", amount, " coins are not paid");
}

// Example: a win claimed for 1000 in a round's last level opens the round-end panel; claiming
// there comes back here with the flag cleared, so the game is loaded.
void ResultScreenControl::GoOn() {
    if (!ShowReward()) LoadGame();
}

void ResultScreenControl::LoadGame() {
    _leaving = true;
    if (GameMaster* master = GameMaster::I())
        master->LoadGame(0);
    else
        engine::Log::Error("ResultScreenControl: no game master to load the level with");
}

void ResultScreenControl::ClaimRewardWin_OnClick() {
    if (!BeginChoice(true)) return;
    AfterInterstitial("PanelWin_ClaimDefault", [this] {
        AddCoins(kCoinDefault);
        GoOn();
    });
}

void ResultScreenControl::ClaimX3Win_OnClick() {
    if (!BeginChoice(true)) return;
    AfterReward("PanelWin_ClaimMore", [this] {
        AddCoins(kCoinMore);
        GoOn();
    });
}

void ResultScreenControl::Retry_OnClick() {
    if (!BeginChoice(true)) return;
    AfterInterstitial("PanelLose_Retry", [this] { LoadGame(); });
}

void ResultScreenControl::RetryReward_OnClick() {
    if (!BeginChoice(true)) return;
    AfterReward("PanelLose_RetryReward", [this] { LoadGame(); });
}

// The level moves on only once the reward is earned, and before GoOn, so that LoadGame finds the
// new level.
void ResultScreenControl::Next_OnClick() {
    if (!BeginChoice(true)) return;
    AfterReward("PanelLose_Next", [this] {
        if (GameMaster* master = GameMaster::I()) master->NextLevel();
        GoOn();
    });
}

// Unlike Next_OnClick, the level moves on before the ad, and LoadGame is called directly, so the
// round-end panel is not opened on this path.
void ResultScreenControl::LoseIt_OnClick() {
    if (!BeginChoice(false)) return;
    if (GameMaster* master = GameMaster::I()) master->NextLevel();
    AfterInterstitial("PanelLose_LoseIt", [this] { LoadGame(); });
}

void ResultScreenControl::ClaimRewardFinal_OnClick() {
    if (!BeginChoice(true)) return;
    AfterInterstitial("PanelFinal_ClaimDefault", [this] {
        AddCoins(kCoinDefault);
        GoOn();
    });
}

void ResultScreenControl::ClaimX3Final_OnClick() {
    if (!BeginChoice(true)) return;
    AfterReward("PanelFinal_ClaimMore", [this] {
        AddCoins(kCoinMore);
        GoOn();
    });
}

// Clearing the flag makes the panel open once per round end. HideAllUI must run before the two
// Open calls, since it closes the reward objects too.
bool ResultScreenControl::ShowReward() {
    if (!Static::DetectJustLastRound) return false;
    Static::DetectJustLastRound = false;
    HideAllUI();
    Open(_objectReward.get());
    Open(_panelReward.get());
    return true;
}

void ResultScreenControl::HideAllUI() {
    for (auto* object : {_panelWin.get(), _panelLose.get(), _panelReward.get(), _objectWin.get(),
                         _objectLose.get(), _objectReward.get()})
        Close(object);
}
