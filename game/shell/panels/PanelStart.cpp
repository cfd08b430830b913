/*
 * Handles the lobby's buttons: each press clicks and logs its name as a "Button_Click" event, and
 * start and shop also act on the scene. Scene objects are looked up at the moment of use and may
 * be missing.
 */
#include "game/shell/panels/PanelStart.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/sound/SoundManager.h"
#include "game/shell/boosters/UIHolderBooster.h"

void PanelStart::Start() {
    if (auto* button = _btnRemoveAds.get()) button->gameObject()->SetActive(false);
}

void PanelStart::OnDisable() {
    _onDisableEvent.Raise();
}

void PanelStart::LogButton(const char* buttonName) {
    ServiceHooks::Analytics().LogEvent("Button_Click", "Button_Name", buttonName);
}

void PanelStart::StartGame_OnClick() {
    PlayFXClick();
    LogButton("Home_Start");
    if (auto* master = GameMaster::I())
        master->StartGame();
    else
        Log::Error("PanelStart: no GameMaster in the scene to start the level");
    // Runs without a GameMaster too, so the holder hides even though no level starts.
    if (auto* holder = UIHolderBooster::I()) holder->Hide();
}

void PanelStart::Shop_OnClick() { OpenShop(_panelShop.get()); }

// Being static, it has no panel to call PlayFXClick on and asks the SoundManager itself.
void PanelStart::OpenShop(PanelBase* shop) {
    if (shop)
        shop->ActiveMe();
    else
        Log::Warning("PanelStart: the scene has no shop panel");
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click, 0);
    LogButton("Home_OpenShop");
}

void PanelStart::Setting_OnClick() {
    PlayFXClick();
    LogButton("Home_OpenSetting");
}

void PanelStart::RemoveAds_OnClick() {
    PlayFXClick();
    LogButton("Home_RemoveAds");
}
