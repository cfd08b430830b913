/*
 * Gives one booster use during play in return for a rewarded ad. Start wires the button, OnClick
 * asks for the ad, and the reward calls the virtual Booster, so a subclass's override runs. The
 * base Booster hides the whole object, which ends the offer.
 */
#include "game/shell/boosters/BoosterIngame.h"

#include "engine/ui/Button.h"
#include "game/core/GameMaster.h"
#include "game/core/GamePlayControl.h"
#include "game/core/ServiceHooks.h"
#include "game/core/sound/SoundManager.h"
#include "game/shell/ads/ShellAds.h"

void BoosterIngame::Start() {
    // A level begun with a booster gets no second one; the button goes away before it has a
    // listener.
    if (GamePlayControl::IsStartWithBooster) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(this, &BoosterIngame::OnClick);
    else
        engine::Log::Error("BoosterIngame on ", gameObject()->name(), ": no button on its object");
}

void BoosterIngame::OnClick() {
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click);
    // The button may be destroyed before the reward arrives, so the callback holds a handle and
    // looks it up again.
    ShellAds::Rewarded("GetBooster_" + _boosterName, [self = engine::Ref<BoosterIngame>(this)] {
        if (BoosterIngame* button = self.get()) button->Booster();
    });
}

void BoosterIngame::Booster() {
    gameObject()->SetActive(false);
    const GameMaster* master = GameMaster::I();
    auto& analytics = ServiceHooks::Analytics();
    analytics.LogEvent("Button_Click", "Button_Name", "Booster_" + _boosterName);
    analytics.LogEvent("Booster", "Booster",
                       (master ? master->GameName() : std::string()) + "_" + _boosterName);
}
