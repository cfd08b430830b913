/*
 * Trades a rewarded ad for a pre-game booster. Awake settles which booster is offered, Start wires
 * the button, OnClick checks the booster and asks for the ad, and OnRewarded applies the effect,
 * tells the listeners and hides the holder with its offers.
 */
#include "game/shell/boosters/UIButtonBooster.h"

#include <string>

#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/sound/SoundManager.h"
#include "game/shell/ads/ShellAds.h"
#include "game/shell/boosters/UIHolderBooster.h"

void UIButtonBooster::Awake() {
    // A booster that was set beforehand wins over one on this object.
    if (!booster) booster = gameObject()->GetComponent<::Booster>();
}

void UIButtonBooster::Start() {
    if (engine::Button* b = button.get())
        b->onClick.Add(this, &UIButtonBooster::OnClick);
    else
        engine::Log::Error("UIButtonBooster on ", gameObject()->name(),
                           ": no button is set; the offer cannot be taken");
}

void UIButtonBooster::OnClick() {
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click);
    ::Booster* offered = booster.get();
    // Checked before the ad, so the player does not watch one for nothing.
    if (!offered) {
        engine::Log::Error("UIButtonBooster on ", gameObject()->name(), ": no booster to sell");
        return;
    }
    ShellAds::Rewarded("GetBooster_" + offered->GetName(), [self = engine::Ref<UIButtonBooster>(this)] {
        if (UIButtonBooster* offer = self.get()) offer->OnRewarded();
    });
}

void UIButtonBooster::OnRewarded() {
    ::Booster* offered = booster.get();
    // Looked up again because the booster may have been destroyed since the click.
    if (!offered) return;
    // Copied now, since the effect or a listener may destroy the booster before the events are
    // logged.
    const std::string name = offered->GetName();
    offered->Active();
    onSuccess.Raise();
    if (UIHolderBooster* holder = UIHolderBooster::I()) holder->Hide();
    const GameMaster* master = GameMaster::I();
    auto& analytics = ServiceHooks::Analytics();
    analytics.LogEvent("Button_Click", "Button_Name", "Booster_" + name);
    analytics.LogEvent("Booster", "Booster", (master ? master->GameName() : std::string()) + "_" + name);
}
