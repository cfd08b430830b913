/*
 * Loads one app-open ad, shows it on request and replaces it after it closes, fails to open or
 * expires. LoadAd asks the SDK for the ad, its callback stores it with an expiry time, and
 * Subscribe wires its events; the close and failure events call LoadAd again, which completes the
 * cycle. _loading keeps a second request from starting, and _showing keeps a refused show request
 * from replacing the ad on screen. FullscreenAdBegins and FullscreenAdEnds tell AdsManager when
 * the ad takes and leaves the screen.
 */
#include "game/services/ads/AdmobAOAManager.h"

#include <algorithm>
#include <cmath>

#include "game/services/AdsManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ads/AdmobManager.h"
#include "platform/Clock.h"

using namespace platform::admob;

void AdmobAOAManager::Awake() {
    instance_ = this;
}

void AdmobAOAManager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying an older one leaves a newer
    // one reachable through I().
    if (instance_ == this) instance_.Reset();
}

bool AdmobAOAManager::IsExpired() const {
    // The bound is inclusive: with the four-hour TIMEOUT, an ad loaded at 10:00 counts as expired
    // from exactly 14:00 on.
    return platform::Clock::Now() >= _expireTime;
}

void AdmobAOAManager::LoadAd() {
    if (_loading) return;
    DestroyAd();
    const std::string unit = remote::String(EnumRemoteVariable::OPEN_AD_UNIT_ID);
    if (unit.empty()) {
        engine::Log::Warning("AdmobAOAManager: OPEN_AD_UNIT_ID is empty; app-open ads are off");
        return;
    }
    engine::Log::Info("Loading app open ad.");
    // Set before Load, so a callback that ran inside the call could still clear it.
    _loading = true;
    engine::Ref<AdmobAOAManager> self(this);
    AdmobSdk::Get().Load(
        Format::AppOpen, unit, {}, [self](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
            AdmobAOAManager* me = self.get();
            if (!me) return;
            me->_loading = false;
            if (error || !ad) {
                if (error)
                    engine::Log::Error("App open ad failed to load an ad with error : ", error->GetMessage());
                else
                    engine::Log::Error(
                        "Unexpected error: App open ad load event fired with  null ad and null error.");
                // Retried like the other AdMob loads, in game time.
                ++me->_retryAttempt;
                // The delay doubles from 2 s after the first failure to 64 s after the sixth, then
                // stays there.
                me->Invoke([me] { me->LoadAd(); }, std::pow(2.0, std::min(6, me->_retryAttempt)));
                return;
            }
            me->_retryAttempt = 0;
            const auto info = ad->GetResponseInfo();
            engine::Log::Info("App open ad loaded with response : ",
                              info ? info->ToString() : std::string("null"));
            me->_appOpenAd = ad;
            me->_expireTime = platform::Clock::Now() + TIMEOUT;
            me->Subscribe(ad);
        });
}

bool AdmobAOAManager::IsReadyToShow() const {
    return _appOpenAd && _appOpenAd->CanShowAd() && !IsExpired();
}

void AdmobAOAManager::ShowAd() {
    if (IsReadyToShow()) {
        engine::Log::Info("Showing app open ad.");
        // The flag and FullscreenAdBegins come before Show, so a failure event raised inside Show
        // finds both in place and can undo them.
        _showing = true;
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdBegins("aoa");
        _appOpenAd->Show();
        return;
    }
    engine::Log::Error("App open ad is not ready yet.");
    // An ad past its time is replaced rather than kept to the next close.
    if (_appOpenAd && !_showing) LoadAd();
}

void AdmobAOAManager::DestroyAd() {
    if (!_appOpenAd) return;
    engine::Log::Info("Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdmobAOAManager::LogResponseInfo() const {
    const auto info = _appOpenAd ? _appOpenAd->GetResponseInfo() : std::nullopt;
    engine::Log::Info("App open ad response : ", info ? info->ToString() : std::string("null"));
}

void AdmobAOAManager::Subscribe(const std::shared_ptr<FullscreenAd>& ad) {
    // The handler is stored in the ad's own event, so a shared_ptr captured here would let the ad
    // keep itself alive.
    std::weak_ptr<FullscreenAd> weak = ad;
    ad->OnAdPaid.Add(this, [weak](const AdValue& value) {
        engine::Log::Info("App open ad paid ", value.Value, " ", value.CurrencyCode, ".");
        auto a = weak.lock();
        AdmobManager::LogAdRevenueAdmob(value, a && !a->destroyed() ? a->GetResponseInfo() : std::nullopt);
    });
    ad->OnAdImpressionRecorded.Add(this, [] { engine::Log::Info("App open ad recorded an impression."); });
    ad->OnAdClicked.Add(this, [] { engine::Log::Info("App open ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add(this,
                                        [] { engine::Log::Info("App open ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add(this, [this] {
        engine::Log::Info("App open ad full screen content closed.");
        _showing = false;
        LoadAd();
        if (AdsManager* ads = AdsManager::Instance()) {
            // The close time is stored before FullscreenAdEnds, so code run from there reads the
            // new value. A failed open leaves it unchanged.
            ads->TimeCloseAOA = platform::Clock::Now();
            ads->FullscreenAdEnds("aoa");
        }
    });
    ad->OnAdFullScreenContentFailed.Add(this, [this](const AdError& error) {
        engine::Log::Error("App open ad failed to open full screen content with error : ",
                           error.GetMessage());
        _showing = false;
        // An ad that failed to open is not shown again: a fresh one is loaded.
        LoadAd();
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdEnds("aoa");
    });
}
