/*
 * Connects the game to the native banner plugin in both directions. Awake finds the activity and
 * the plugin object, ApplySettings passes remote values to the view and the plugin, and showing or
 * hiding acts on both. Events come back as JSON to OnAdEvent, which turns them into analytics
 * events or ad revenue. Off Android the plugin calls are skipped, while the view and its desktop
 * strip still work.
 */
#include "game/services/ads/NativeBannerController.h"

#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ads/AdEventData.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/AndroidCalls.h"

void NativeBannerController::Awake() {
    // The first controller stays. A duplicate destroys its object and returns before it registers
    // a listener or touches the plugin.
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    auto& bridge = platform::AndroidBridge::Get();
    // Registered under the object's name and the method name, and before the Android check, so it
    // exists on the desktop as well.
    bridge.Listen(this, gameObject()->name(), "OnAdEvent",
                  [this](const std::string& json) { OnAdEvent(json); });
    if (!bridge.IsAndroid()) return;
    // Guarded like the full-screen bridge: without a plugin every later call is skipped.
    try {
        _activity = android_calls::CurrentActivity();
        _adManager = android_calls::PluginInstance(kClassName);
        if (_adManager) _adManager->Call("setupLayout", {_activity, isPortrait, adSizeWidth});
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to initialize the native banner plugin: ", e.what());
        // Dropping the object after a failed setup makes Call return false from then on, so a
        // half-prepared plugin is not used.
        _adManager.reset();
    }
}

void NativeBannerController::OnEnable() {
    // A duplicate awaiting destruction must not subscribe or send settings.
    if (instance_.get() != this) return;
    if (!_wasActivated) {
        _wasActivated = true;
        // Applies the values at hand on the first activation, without waiting for a fetch; each
        // fetch that ends while this is enabled applies them again.
        ApplySettings();
    }
    RemoteConfigControl::OnFetchDone.Add(this, &NativeBannerController::ApplySettings);
    AttributionManager::OnAttributionDataProcessed.Add(this,
                                                       &NativeBannerController::OnAttributionDataProcessed);
}

void NativeBannerController::OnDisable() {
    // Undoes the subscriptions of OnEnable, so enabling again does not make a handler run twice.
    RemoteConfigControl::OnFetchDone.Remove(this, &NativeBannerController::ApplySettings);
    AttributionManager::OnAttributionDataProcessed.Remove(
        this, &NativeBannerController::OnAttributionDataProcessed);
}

void NativeBannerController::OnDestroy() {
    // A destroyed duplicate leaves the first controller registered.
    if (instance_ == this) instance_.Reset();
}

bool NativeBannerController::Call(const std::string& method, const platform::JavaObject::Args& args) {
    // Also false when the plugin or the activity was not found, since the calls made through here
    // pass the activity as an argument.
    if (!platform::AndroidBridge::Get().IsAndroid() || !_adManager || !_activity) return false;
    return android_calls::Call(_adManager, method, args, "NativeBannerController");
}

void NativeBannerController::ApplySettings() {
    const std::string unit = remote::String(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID);
    if (unit.empty())
        engine::Log::Warning(
            "NativeBannerController: BANNER_NATIVE_AD_UNIT_ID is empty; the native banner is off");
    // An empty unit is passed on too: the view then skips its requests with a warning, even if it
    // had a unit before.
    if (NativeBannerAdView* view = nativeBannerView.get())
        view->Init(unit, static_cast<std::int64_t>(
                             remote::Period(EnumRemoteVariable::banner_native_refresh_time, 30)));
    Call("initialize",
         {_activity, remote::Bool(EnumRemoteVariable::banner_native_on_off, true), std::int64_t{300},
          remote::String(EnumRemoteVariable::banner_native_time_capping_json),
          remote::String(EnumRemoteVariable::banner_native_size_json)});
}

void NativeBannerController::OnAttributionDataProcessed(const std::string& mediaSource, bool isOrganic) {
    Call("setAttributionData", {_activity, mediaSource, isOrganic});
}

void NativeBannerController::ShowNativeBanner() {
    // Activating the view starts its request loop; hiding it deactivates the same object.
    if (NativeBannerAdView* view = nativeBannerView.get()) {
        view->gameObject()->SetActive(true);
        // Like the plugin, which is told the switch at its start, the desktop strip shows only when on.
        if (engine::GameObject* strip = view->_desktopStrip.get())
            strip->SetActive(remote::Bool(EnumRemoteVariable::banner_native_on_off, true));
    }
    // Sent even without a view, as the plugin draws on its own.
    Call("showNativeAd", {_activity});
}

void NativeBannerController::HideNativeBanner() {
    if (NativeBannerAdView* view = nativeBannerView.get()) view->gameObject()->SetActive(false);
    Call("hideNativeAd", {_activity});
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    engine::Log::Info("[NativeBannerController] OnAdEvent: ", json);
    std::string error;
    const auto data = AdEventData::Parse(json, error);
    if (!data) {
        engine::Log::Error("[NativeBannerController] Failed to parse ad event JSON: ", error);
        return;
    }
    // Events that carry no data beyond their name; dropped when there is no AnalyticsManager.
    auto plain = [](const char* name) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
    };
    if (data->eventName == "AdLoaded") {
        plain("ad_banner_loaded");
    } else if (data->eventName == "AdClicked") {
        plain("ad_banner_clicked");
    } else if (data->eventName == "AdImpression") {
        plain("ad_banner_impression");
    } else if (data->eventName == "PaidEvent") {
        // Micros are millionths of the currency unit, so 2500 stands for 0.0025. A negative amount
        // is logged and reported as no revenue at all.
        if (data->valueMicros < 0) {
            engine::Log::Error("[NativeBannerController] PaidEvent with a negative valueMicros (",
                               data->valueMicros, "); no revenue reported");
            return;
        }
        // Clamped before the cast so an unexpected number still maps into 0 to 3: 7 becomes 3 and
        // -1 becomes 0.
        const auto precision =
            static_cast<platform::admob::PrecisionType>(std::clamp(data->precisionType, 0, 3));
        AdmobManager::LogAdRevenueAdmob({data->valueMicros, data->currencyCode, precision}, std::nullopt);
    }
}
