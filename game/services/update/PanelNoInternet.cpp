/*
 * Polls the network state and holds the game still behind a panel while the device is offline.
 * Update drives both directions: it calls OnShow when the network is gone and the remote switch is
 * on, and OnHide once a carrier or local connection is back. _isShow decides which of the two is
 * looked for. The button only opens the settings; closing the panel is left to the poll.
 */
#include "game/services/update/PanelNoInternet.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/AndroidIntents.h"
#include "platform/Device.h"

void PanelNoInternet::Awake() {
    if (engine::Button* ok = _btnOk.get()) ok->onClick.Add(this, &PanelNoInternet::OnBtnOkClicked);
}

void PanelNoInternet::Update() {
    const auto reach = platform::Device::InternetReachability();
    if (_isShow) {
        // Every frame, so nothing else restarts the game time while the panel shows.
        engine::Time::SetTimeScale(0);
        if (reach == platform::NetworkReachability::ViaCarrierData ||
            reach == platform::NetworkReachability::ViaLocalArea)
            OnHide();
        return;
    }
    if (reach != platform::NetworkReachability::NotReachable) return;
    // Without a config instance, or with the switch at its default of false, the game stays
    // playable offline.
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (remote && remote->GetBool(EnumRemoteVariable::offline_play_on_off, false)) OnShow();
}

void PanelNoInternet::OnShow() {
    if (engine::GameObject* content = _content.get()) content->SetActive(true);
    engine::Time::SetTimeScale(0);
    _isShow = true;
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    if (engine::GameObject* content = _content.get()) content->SetActive(false);
    engine::Time::SetTimeScale(1);
    if (AdsManager* ads = AdsManager::Instance()) ads->TryToReInit();
}

void PanelNoInternet::OnBtnOkClicked() {
    engine::Log::Info("Click Open setting internet");
    try {
        platform::AndroidIntents::StartActivity("android.settings.WIFI_SETTINGS");
    } catch (const std::exception& e) {
        engine::Log::Error("PanelNoInternet: the Wi-Fi settings could not be opened: ", e.what());
    }
}
