/*
 * Runs the plugin's full-screen native ad from preload to close. A finished remote fetch supplies
 * the ad unit and starts a preload, callers test IsAdReady and then call ShowAd, and the plugin
 * reports back through OnAdEvent. Its events pause and resume the game's audio and tell AdsManager
 * when the ad has ended. Off Android the ad is not ready and cannot be shown.
 */
#include "game/services/ads/NativeInterController.h"

#include "engine/audio/AudioSource.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ads/AdEventData.h"
#include "game/services/ads/AndroidCalls.h"

void NativeInterController::Awake() {
    // A duplicate goes away before it can listen for events or set up the plugin a second time.
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    auto& bridge = platform::AndroidBridge::Get();
    bridge.Listen(this, gameObject()->name(), "OnAdEvent",
                  [this](const std::string& json) { OnAdEvent(json); });
    if (!bridge.IsAndroid()) return;
    try {
        _currentActivity = android_calls::CurrentActivity();
        _adManagerInstance = android_calls::PluginInstance(kClassName);
        if (_adManagerInstance) _adManagerInstance->Call("setupAdView", {_currentActivity});
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to initialize Android components for ads: ", e.what());
        // Without the object, preloading, IsAdReady and ShowAd return early.
        _adManagerInstance.reset();
    }
}

void NativeInterController::OnEnable() {
    RemoteConfigControl::OnFetchDone.Add(this, &NativeInterController::OnFetchDone);
}

void NativeInterController::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &NativeInterController::OnFetchDone);
}

void NativeInterController::OnDestroy() {
    // A duplicate must not clear the instance or tear down the plugin that the first controller
    // still uses.
    if (instance_ != this) return;
    instance_.Reset();
    if (_adManagerInstance && _currentActivity)
        android_calls::Call(_adManagerInstance, "destroy", {_currentActivity}, "NativeInterController");
}

void NativeInterController::OnFetchDone() {
    // Enabling does not preload by itself; the first ad unit arrives with a fetch or a direct call
    // to SetAdUnitAndPreload.
    SetAdUnitAndPreload(remote::String(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID));
}

void NativeInterController::SetAdUnitAndPreload(const std::string& adUnitId) {
    // An empty id leaves the previous unit in place, so a later PreloadAd can still use it.
    if (adUnitId.empty()) {
        engine::Log::Warning("Ad Unit ID is null or empty. Ads will not be loaded.");
        return;
    }
    _adUnitId = adUnitId;
    PreloadAd();
}

void NativeInterController::PreloadAd() {
    if (!platform::AndroidBridge::Get().IsAndroid() || !_adManagerInstance || !_currentActivity) return;
    if (_adUnitId.empty()) {
        engine::Log::Warning("Ad Unit ID is not set. Call SetAdUnitAndPreload first.");
        return;
    }
    android_calls::Call(_adManagerInstance, "preloadAd", {_currentActivity, _adUnitId},
                        "NativeInterController");
}

bool NativeInterController::IsAdReady() {
    if (!platform::AndroidBridge::Get().IsAndroid() || !_adManagerInstance) return false;
    try {
        // Called directly because android_calls::Call discards the Java result. An exception
        // counts as not ready.
        return _adManagerInstance->Call<bool>("isAdReady");
    } catch (const std::exception& e) {
        engine::Log::Error("[NativeInterController] isAdReady failed: ", e.what());
        return false;
    }
}

bool NativeInterController::ShowAd() {
    if (!platform::AndroidBridge::Get().IsAndroid() || !_adManagerInstance || !_currentActivity) return false;
    // True means the call went through without an exception, not that the ad is visible; the
    // plugin's showAd event marks that.
    return android_calls::Call(_adManagerInstance, "showAd", {_currentActivity}, "NativeInterController");
}

void NativeInterController::OnAdEvent(const std::string& json) {
    engine::Log::Info("[NativeInterController] OnAdEvent: ", json);
    std::string error;
    const auto data = AdEventData::Parse(json, error);
    if (!data) {
        engine::Log::Error("[NativeInterController] Failed to parse ad event JSON: ", error);
        // A message that cannot be parsed leaves the audio and AdsManager as they were.
        return;
    }
    // Audio stays paused from showAd until hideAd. Other event names are just logged.
    if (data->eventName == "showAd") {
        engine::AudioListener::SetPause(true);
    } else if (data->eventName == "hideAd") {
        // Resumed outside the AdsManager check, so sound comes back even without a manager.
        engine::AudioListener::SetPause(false);
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->FullscreenAdEnds("native");
            // Nothing of ours is on screen any more.
            ads->SetIsCanShowAOAWhenBackToGame(true);
        }
    }
}
