/*
 * Init hands the attribution SDK four callbacks bound to this object and then starts it. The
 * callbacks write their payload to the SDK's log, and the conversion-success one also raises
 * OnConversionDataSuccess for its first delivery. Two flags hold the state: _isStarted stops a
 * second start, _isInit a second conversion.
 */
#include "game/services/AppsFlyerManager.h"

#include "engine/data/Json.h"
#include "platform/Attribution.h"

void AppsFlyerManager::Awake() { instance_ = this; }

void AppsFlyerManager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying an older duplicate does not
    // unregister a newer one.
    if (instance_ == this) instance_.Reset();
}

void AppsFlyerManager::Init() {
    if (_isStarted) return;
    // An empty key returns before _isStarted is set, so a later Init can still start the SDK once
    // devKey is filled.
    if (devKey.empty()) {
        engine::Log::Warning("[AttributionManager] The attribution developer key is not set; attribution does not start");
        return;
    }
    _isStarted = true;
    auto& sdk = platform::Attribution::Get();
    platform::ConversionReceiver receiver;
    receiver.onConversionDataSuccess = [this](const std::string& d) { onConversionDataSuccess(d); };
    receiver.onConversionDataFail = [this](const std::string& e) { onConversionDataFail(e); };
    receiver.onAppOpenAttribution = [this](const std::string& d) { onAppOpenAttribution(d); };
    receiver.onAppOpenAttributionFailure = [this](const std::string& e) { onAppOpenAttributionFailure(e); };
    receiver.owner = this;
    sdk.InitSDK(devKey, appIdentifier, std::move(receiver));
    sdk.StartSDK();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    // A repeated delivery is dropped here, before it is logged or raised.
    if (_isInit) return;
    _isInit = true;
    platform::Attribution::Get().AFLog("onConversionDataSuccess", conversionData);
    OnConversionDataSuccess.Raise(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    platform::Attribution::Get().AFLog("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    platform::Attribution::Get().AFLog("onAppOpenAttribution", attributionData);
    // Read as a map like the SDK does; nothing uses it.
    (void)engine::ParseJson(attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    platform::Attribution::Get().AFLog("onAppOpenAttributionFailure", error);
}
