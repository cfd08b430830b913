/*
 * Paces the native banner's ad requests. NativeBannerController sets the ad unit and period
 * through Init, and activating the object starts a loop that requests an ad, then waits. The time
 * of the last request is kept across deactivations, so toggling the banner does not add requests.
 */
#include "game/services/ads/NativeBannerAdView.h"

#include <algorithm>

#include "game/services/AnalyticsManager.h"
#include "game/services/ads/AndroidCalls.h"
#include "game/services/ads/NativeBannerController.h"

void NativeBannerAdView::OnEnable() {
    StartCoroutine(RequestLoop());
}

void NativeBannerAdView::Init(const std::string& adUnitId, std::int64_t refreshSeconds) {
    _adUnitID = adUnitId;
    _bannerNativeRefreshTime = refreshSeconds;
}

engine::Routine NativeBannerAdView::RequestLoop() {
    const double now = engine::Time::time();
    // Waits out what is left of the period. A request at 100 s with a 30 s period, re-enabled at
    // 110 s, waits 20 s; the initial -999 makes the first wait 0.
    co_await engine::Wait::Seconds(
        std::max(0.0, _timeRequestNative + static_cast<double>(_bannerNativeRefreshTime) - now));
    for (;;) {
        RequestNativeAd();
        co_await engine::Wait::Seconds(
            static_cast<double>(std::max<std::int64_t>(1, _bannerNativeRefreshTime)));
    }
}

void NativeBannerAdView::RequestNativeAd() {
    // Stamped before the ad unit check, so a skipped request also uses up its period.
    _timeRequestNative = static_cast<float>(engine::Time::time());
    NativeBannerController* controller = NativeBannerController::Instance();
    if (_adUnitID.empty()) {
        engine::Log::Warning("NativeBannerAdView: no ad unit; the native banner is off");
        return;
    }
    if (controller && platform::AndroidBridge::Get().IsAndroid())
        android_calls::Call(controller->AdManager(), "loadNativeAd", {controller->Activity(), _adUnitID},
                            "NativeBannerAdView");
    // Logged on the desktop too, and whether or not the plugin call succeeded.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent("ad_banner_request");
}
