/*
 * Runs AdMob interstitials, rewarded ads, the refreshing collapsible banner and the medium
 * rectangle beside AdsManager. Interstitials and rewarded ads share one cycle: a show request uses
 * the held ad or starts a load, the load callback stores and subscribes the ad, and its close or
 * failure event schedules the next load. Neither kind loads before Init sets _isInitialized. For
 * the banner, RefreshLoop requests collapsible ads, and the load, failure and auto-close handlers
 * switch between that view and the banner of AdsManager. Paid events end in LogAdRevenueAdmob,
 * which reports to analytics and attribution.
 */
#include "game/services/ads/AdmobManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Screen.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ads/AdmobAOAManager.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/MaxSdk.h"

using namespace platform::admob;

namespace {

// Seconds between the end of an ad and the next load. The load destroys the ended ad, and the
// delay moves that out of the ad's own event handler.
constexpr double kReloadDelay = 0.5;

// Gives 2, 4, 8, 16, 32 and 64 seconds for attempts 1 to 6, and 64 for each later one, so a long
// outage neither floods the SDK nor stretches the wait without limit.
double RetryDelay(int attempts) {
    return std::pow(2.0, std::min(6, attempts));
}
float RealTime() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}
// Without an AdsManager the answer is false, so ads stay allowed.
bool IsRemoveAds() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRemoveAds();
}

}  // namespace

void AdmobManager::Awake() {
    instance_ = this;
}

void AdmobManager::OnDestroy() {
    // Leaves the pointer alone when another instance has registered itself since.
    if (instance_ == this) instance_.Reset();
}

void AdmobManager::OnEnable() {
    // The remote units are read on the first activation only. Otherwise disabling and enabling the
    // object would put the image unit back after ChangeInterstitailToNormalID had replaced it.
    if (_wasActivated) return;
    _wasActivated = true;
    // An empty remote unit keeps the settings unit, so nothing empty reaches the SDK.
    const std::string image = remote::String(EnumRemoteVariable::INTER_IMAGE_AD_UNIT_ID);
    if (!image.empty())
        InterstitialAdUnitId = image;
    else
        engine::Log::Warning(
            "AdmobManager: INTER_IMAGE_AD_UNIT_ID is empty; the interstitial keeps the unit of the build");
    if (AdmobBannerLoader* collapsible = _collapsibleLoader.get()) {
        const std::string unit = remote::String(EnumRemoteVariable::BANNER_AD_UNIT_ID_COLLAPSIBLE);
        if (!unit.empty())
            collapsible->SetID(unit);
        else
            engine::Log::Warning(
                "AdmobManager: BANNER_AD_UNIT_ID_COLLAPSIBLE is empty; the banner keeps the unit of the "
                "build");
    }
    if (InterstitialAdUnitId.empty())
        engine::Log::Warning("AdmobManager: no interstitial ad unit; AdMob interstitials are off");
    if (_rewardedAdUnitId.empty())
        engine::Log::Warning("AdmobManager: no rewarded ad unit; AdMob rewarded ads are off");
}

// The flag itself lives in AdsManager. Without one this reads false, and the setter below does
// nothing.
bool AdmobManager::IsCanShowAOAWhenBackToGame() const {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsCanShowAOAWhenBackToGame();
}

void AdmobManager::SetIsCanShowAOAWhenBackToGame(bool value) {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(value);
}

// Opens the gate that LoadInterstitial, LoadRewarded and RefreshLoop check. Only the app-open ad
// is loaded here; the first interstitial or rewarded load starts when a show request finds no ad
// ready, or, for interstitials, in ChangeInterstitailToNormalID. Later calls return at once, so
// the callbacks are wired once.
void AdmobManager::Init() {
    if (_isInitialized) return;
    if (AdmobBannerLoader* mrec = _mrecLoader.get()) mrec->OnLoadSuccess = [this] { _isMrecLoaded = true; };
    if (AdmobBannerLoader* collapsible = _collapsibleLoader.get()) {
        collapsible->OnLoadSuccess = [this] { OnCollapsibleLoaded(); };
        collapsible->OnLoadFail = [this] { OnCollapsibleFailed(); };
    }
    _isInitialized = true;
    _lastMrecPosition = platform::AdPosition::BottomCenter;
    if (AdmobAOAManager* aoa = AdmobAOAManager::I()) aoa->LoadAd();
}

// Sends one step to both services: attribution gets the name with an af_ prefix and no placement,
// analytics gets the plain name with the placement. The step "available" of an image interstitial
// thus goes out as af_inters_image_available and inters_image_available.
void AdmobManager::Funnel(const std::string& name, const std::string& placement) {
    platform::Attribution::Get().SendEvent("af_" + name);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogAdsEvent(name, placement, "");
}

std::string AdmobManager::IntersEvent(const std::string& step) const {
    return (_isInterstitialNormal ? "inters_" : "inters_image_") + step;
}

// Takes a member function pointer so that the interstitial and rewarded loaders share one delayed
// call. The loader checks its own guards when it runs, not when it is scheduled.
void AdmobManager::Reload(void (AdmobManager::*loader)(), double seconds) {
    Invoke([this, loader] { (this->*loader)(); }, seconds);
}

// --- interstitial ---

void AdmobManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement,
                                    bool ignoreCapping) {
    // Every path that shows no ad ends here, so the caller's flow goes on without one. The
    // exchange empties actionDone before the call, which limits it to one run, and an empty
    // callback is skipped.
    auto finish = [&actionDone] {
        if (auto done = std::exchange(actionDone, nullptr)) done();
    };
    // The completion of the ad on screen stays where it is; this one is done at once.
    if (IsShowingFullscreenAd()) {
        engine::Log::Info("AdMob interstitial asked while an AdMob ad is showing; done at once");
        return finish();
    }
    if (IsRemoveAds()) return finish();
    // Organic and paid users have separate on/off switches. A switched-off user leaves before any
    // funnel event is sent.
    const bool organic = AttributionManager::IsUserOrganic();
    if (!remote::Bool(organic ? EnumRemoteVariable::inter_ad_on_off_user_organic
                              : EnumRemoteVariable::inter_ad_on_off_user_paid,
                      true))
        return finish();

    _intersPlacement = placement;
    // Set after the check for an ad on screen, because the impression handler reads
    // _intersPlacement later and must still find the placement of the ad being shown.
    Funnel(IntersEvent("call_show"), _intersPlacement);
    // Turned off for the time of the ad. Each way out from here on has to turn it back on: the two
    // exits without an ad below, and the close and failure handlers when one is shown.
    SetIsCanShowAOAWhenBackToGame(false);

    // This side caps every user with the organic time.
    const auto capping =
        static_cast<float>(remote::Long(EnumRemoteVariable::inter_ad_capping_time_user_organic, 0));
    // With a capping of 30 and the last ad closed at 100 s, a request at 120 s is completed
    // without an ad, while one at 130 s passes. ignoreCapping lifts only this time limit.
    if ((RealTime() < _timeCloseAds + capping && !ignoreCapping) || IsRemoveAds()) {
        SetIsCanShowAOAWhenBackToGame(true);
        return finish();
    }
    Funnel(IntersEvent("passed_capping_time"), _intersPlacement);

    if (IsCanShowInterstitial()) {
        Funnel(IntersEvent("available"), _intersPlacement);
        engine::Log::Info("Showing interstitial ad.");
        // The callback and the showing flag are stored before Show, since the close and failure
        // handlers take them from the members. From here on those handlers, not finish, complete
        // the request.
        _callBackInters = std::move(actionDone);
        _isShowingInters = true;
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdBegins("admob");
        _interstitialAd->Show();
        return;
    }
    // Does nothing when a load is already running; a held ad that can no longer be shown is
    // destroyed and replaced.
    LoadInterstitial();
    engine::Log::Error("Interstitial ad is not ready yet.");
    // Nothing came on screen.
    SetIsCanShowAOAWhenBackToGame(true);
    finish();
}

bool AdmobManager::IsCanShowInterstitial() const {
    return _interstitialAd && _interstitialAd->CanShowAd();
}

void AdmobManager::LoadInterstitial() {
    // The loading flag allows one request at a time, and it is cleared first thing in the
    // callback, on success and on failure, or no later load could start.
    if (!_isInitialized || _interstitialLoading) return;
    if (InterstitialAdUnitId.empty()) return;
    if (_interstitialAd) DestroyInterstitial();
    engine::Log::Info("Loading interstitial ad.");
    _interstitialLoading = true;
    engine::Ref<AdmobManager> self(this);
    AdmobSdk::Get().Load(
        Format::Interstitial, InterstitialAdUnitId, {},
        [self](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
            // The manager can be destroyed while the request is under way, so the callback goes
            // through the Ref and gives up when it is empty.
            AdmobManager* me = self.get();
            if (!me) return;
            me->_interstitialLoading = false;
            if (error || !ad) {
                ++me->_interstitialRetryAttempt;
                me->Reload(&AdmobManager::LoadInterstitial, RetryDelay(me->_interstitialRetryAttempt));
                if (error)
                    engine::Log::Error("Interstitial ad failed to load an ad with error : ",
                                       error->GetMessage());
                else
                    engine::Log::Error(
                        "Unexpected error: Interstitial load event fired with null ad and null error.");
                return;
            }
            me->_interstitialRetryAttempt = 0;
            const auto info = ad->GetResponseInfo();
            engine::Log::Info("Interstitial ad loaded with response : ",
                              info ? info->ToString() : std::string("null"));
            me->_interstitialAd = ad;
            me->SubscribeInterstitial(ad);
        });
}

// Ends what ShowInterstitial began. It runs before the completion callback, so a callback that
// asks for another ad is not turned away by IsShowingFullscreenAd.
void AdmobManager::EndInterstitial() {
    _isShowingInters = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdEnds("admob");
}

void AdmobManager::SubscribeInterstitial(const std::shared_ptr<FullscreenAd>& ad) {
    // A weak pointer, because the handler is stored in the ad itself and a shared one would form a
    // cycle. If the ad is gone or destroyed when the paid event comes, the revenue is still
    // logged, only without response info.
    std::weak_ptr<FullscreenAd> weak = ad;
    ad->OnAdPaid.Add(this, [weak](const AdValue& value) {
        engine::Log::Info("Interstitial ad paid ", value.Value, " ", value.CurrencyCode, ".");
        auto a = weak.lock();
        LogAdRevenueAdmob(value, a && !a->destroyed() ? a->GetResponseInfo() : std::nullopt);
    });
    ad->OnAdImpressionRecorded.Add(this, [this] {
        engine::Log::Info("Interstitial ad recorded an impression.");
        // The displayed step is tied to the recorded impression, not to the call of Show, so an ad
        // that fails to open does not count unless the SDK reports an impression.
        Funnel(IntersEvent("displayed"), _intersPlacement);
    });
    ad->OnAdClicked.Add(this, [] { engine::Log::Info("Interstitial ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add(
        this, [] { engine::Log::Info("Interstitial ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add(this, [this] {
        engine::Log::Info("Interstitial ad full screen content closed.");
        EndInterstitial();
        if (auto done = std::exchange(_callBackInters, nullptr)) {
            // Stored before the callback runs, so code in it that reads TimeCloseAds or asks for
            // an interstitial meets the new capping time.
            _timeCloseAds = RealTime();
            done();
        }
        SetIsCanShowAOAWhenBackToGame(true);
        Reload(&AdmobManager::LoadInterstitial, kReloadDelay);
    });
    ad->OnAdFullScreenContentFailed.Add(this, [this](const AdError& error) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : ",
                           error.GetMessage());
        EndInterstitial();
        // The caller is completed on failure too, so its flow does not hang. _timeCloseAds stays
        // as it was: an ad that never opened does not start a capping period.
        if (auto done = std::exchange(_callBackInters, nullptr)) done();
        SetIsCanShowAOAWhenBackToGame(true);
        Reload(&AdmobManager::LoadInterstitial, kReloadDelay);
    });
}

void AdmobManager::DestroyInterstitial() {
    if (!_interstitialAd) return;
    engine::Log::Info("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

// Switches both the ad unit and the event prefix, from inters_image_ to inters_. The load that
// follows destroys a held image interstitial so that the next one comes from the new unit.
void AdmobManager::ChangeInterstitailToNormalID() {
    _isInterstitialNormal = true;
    if (_interstitialNormalAdUnitId.empty()) {
        engine::Log::Warning("AdmobManager: no normal interstitial ad unit; the image unit stays");
    } else {
        InterstitialAdUnitId = _interstitialNormalAdUnitId;
    }
    LoadInterstitial();
}

// --- rewarded ---

void AdmobManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    // Unlike ShowInterstitial, a refused request does not run its callback, because the callback
    // stands for an earned reward. The same holds below when no ad is ready.
    if (IsShowingFullscreenAd()) {
        engine::Log::Info("AdMob rewarded ad asked while an AdMob ad is showing; ignored");
        return;
    }
    _rewardPlacement = placement;
    SetIsCanShowAOAWhenBackToGame(false);
    Funnel("rewarded_call_show", _rewardPlacement);
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        Funnel("rewarded_available", _rewardPlacement);
        engine::Log::Info("Showing rewarded ad.");
        _callBackReward = std::move(callBack);
        // Cleared for each show, before Show can deliver a reward, so the duplicate check covers
        // this show alone.
        _rewardPaidThisShow = false;
        _isShowingRewarded = true;
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdBegins("admob");
        engine::Ref<AdmobManager> self(this);
        _rewardedAd->Show([self](const Reward& reward) {
            AdmobManager* me = self.get();
            if (!me) return;
            // One show pays once: a repeated reward event is logged and dropped before it reaches
            // the callback or the completed event.
            if (me->_rewardPaidThisShow) {
                engine::Log::Warning("Rewarded ad: a second reward for one show ignored");
                return;
            }
            me->_rewardPaidThisShow = true;
            // The member is emptied before the call, so a callback that stores a new one through
            // ShowRewarded does not have it wiped afterwards.
            if (auto cb = std::exchange(me->_callBackReward, nullptr)) cb();
            me->SetIsCanShowAOAWhenBackToGame(true);
            me->Funnel("rewarded_ad_completed", me->_rewardPlacement);
            engine::Log::Info("Rewarded ad granted a reward: ", reward.Amount, " ", reward.Type);
        });
        return;
    }
    LoadRewarded();
    engine::Log::Error("Rewarded ad is not ready yet.");
    SetIsCanShowAOAWhenBackToGame(true);
}

void AdmobManager::LoadRewarded() {
    // Same guards as for interstitials; an empty unit also ends the retry chain, since no request
    // is made that could fail.
    if (!_isInitialized || _rewardedLoading || _rewardedAdUnitId.empty()) return;
    if (_rewardedAd) DestroyRewarded();
    engine::Log::Info("Loading rewarded ad.");
    _rewardedLoading = true;
    engine::Ref<AdmobManager> self(this);
    AdmobSdk::Get().Load(
        Format::Rewarded, _rewardedAdUnitId, {},
        [self](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
            AdmobManager* me = self.get();
            if (!me) return;
            me->_rewardedLoading = false;
            if (error || !ad) {
                ++me->_rewardedRetryAttempt;
                me->Reload(&AdmobManager::LoadRewarded, RetryDelay(me->_rewardedRetryAttempt));
                if (error)
                    engine::Log::Error("Rewarded ad failed to load an ad with error : ", error->GetMessage());
                else
                    engine::Log::Error(
                        "Unexpected error: Rewarded load event fired with null ad and null error.");
                return;
            }
            me->_rewardedRetryAttempt = 0;
            const auto info = ad->GetResponseInfo();
            engine::Log::Info("Rewarded ad loaded with response : ",
                              info ? info->ToString() : std::string("null"));
            me->_rewardedAd = ad;
            me->SubscribeRewarded(ad);
        });
}

void AdmobManager::SubscribeRewarded(const std::shared_ptr<FullscreenAd>& ad) {
    std::weak_ptr<FullscreenAd> weak = ad;
    ad->OnAdPaid.Add(this, [weak](const AdValue& value) {
        engine::Log::Info("Rewarded ad paid ", value.Value, " ", value.CurrencyCode, ".");
        auto a = weak.lock();
        LogAdRevenueAdmob(value, a && !a->destroyed() ? a->GetResponseInfo() : std::nullopt);
    });
    ad->OnAdImpressionRecorded.Add(this, [this] {
        engine::Log::Info("Rewarded ad recorded an impression.");
        Funnel("rewarded_ad_displayed", _rewardPlacement);
    });
    ad->OnAdClicked.Add(this, [] { engine::Log::Info("Rewarded ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add(this,
                                        [] { engine::Log::Info("Rewarded ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add(this, [this] {
        engine::Log::Info("Rewarded ad full screen content closed.");
        _isShowingRewarded = false;
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdEnds("admob");
        // Rewarded ads share the capping clock with interstitials: after one closes at 200 s with
        // a capping of 60, an interstitial that obeys capping has to wait until 260 s. The reward
        // itself is paid in the callback given to Show, not here.
        _timeCloseAds = RealTime();
        Reload(&AdmobManager::LoadRewarded, kReloadDelay);
        SetIsCanShowAOAWhenBackToGame(true);
    });
    ad->OnAdFullScreenContentFailed.Add(this, [this](const AdError& error) {
        engine::Log::Error("Rewarded ad failed to open full screen content with error : ",
                           error.GetMessage());
        _isShowingRewarded = false;
        // An ad that failed to open earns nothing, so the pending reward is dropped without being
        // run.
        _callBackReward = nullptr;
        if (AdsManager* ads = AdsManager::Instance()) ads->FullscreenAdEnds("admob");
        Reload(&AdmobManager::LoadRewarded, kReloadDelay);
        SetIsCanShowAOAWhenBackToGame(true);
    });
}

void AdmobManager::DestroyRewarded() {
    if (!_rewardedAd) return;
    engine::Log::Info("Destroying rewarded ad.");
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

// --- revenue ---

void AdmobManager::LogAdRevenueAdmob(const AdValue& adValue, const std::optional<ResponseInfo>& info) {
    // Revenue without response info is still reported, with an empty source id and name.
    const std::string sourceId = info ? info->LoadedAdapterResponseInfo.AdSourceId : std::string();
    const std::string sourceName = info ? info->LoadedAdapterResponseInfo.AdSourceName : std::string();
    // The SDK gives millionths of the currency unit: 2500 becomes 0.0025. The division is done in
    // float, so about seven significant digits survive.
    const double value = static_cast<double>(static_cast<float>(adValue.Value) / 1000000.0f);
    const std::string precision = PrecisionName(adValue.Precision);
    // A standard exception from analytics is logged and ends there, so the attribution report
    // below still goes out.
    try {
        platform::Analytics::Get().LogEvent("ad_impression", {{"ad_platform", std::string("Admob")},
                                                              {"ad_source_id", sourceId},
                                                              {"ad_source_name", sourceName},
                                                              {"value", value},
                                                              {"precision", precision},
                                                              {"currency", adValue.CurrencyCode}});
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics: ad_impression not sent: ", e.what());
    }
    // Attribution gets the ad's own currency, as Firebase does.
    platform::Attribution::Get().LogAdRevenue({"Admob", "GoogleAdMob", adValue.CurrencyCode, value},
                                              {{"ad_platform", "Admob"},
                                               {"ad_source_id", sourceId},
                                               {"ad_source_name", sourceName},
                                               {"value", engine::Log::Concat(value)},
                                               {"precision", precision},
                                               {"currency", adValue.CurrencyCode}});
}

// --- banner views ---

void AdmobManager::ShowBanner() {
    if (IsRemoveAds()) return;
    // Set before the refresh starts, because OnCollapsibleLoaded and OnCollapsibleFailed ignore
    // results while it is false.
    _isBannerShowing = true;
    StartRefresh();
    if (engine::GameObject* zone = _bannerZone.get()) zone->SetActive(true);
}

// Shows the banner of AdsManager without starting the collapsible refresh.
void AdmobManager::ShowBannerSmall() {
    if (IsRemoveAds()) return;
    _isBannerShowing = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    if (engine::GameObject* zone = _bannerZone.get()) zone->SetActive(true);
}

void AdmobManager::HideBanner() {
    // Cleared first, so a load result that arrives late cannot bring a banner back. Stopping the
    // coroutines ends both the refresh and a pending auto-close, and the medium rectangle is left
    // as it is.
    _isBannerShowing = false;
    _isCollapsibleShow = false;
    StopAllCoroutines();
    if (AdmobBannerLoader* collapsible = _collapsibleLoader.get()) {
        collapsible->HideBanner();
        collapsible->DestroyBanner();
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    if (engine::GameObject* zone = _bannerZone.get()) zone->SetActive(false);
}

// Restarts the loop, so a new request goes out at once and the refresh period counts from now.
void AdmobManager::ReloadBanner() {
    if (_isBannerShowing) StartRefresh();
}

void AdmobManager::StartRefresh() {
    // Also cancels a pending auto-close.
    StopAllCoroutines();
    if (!remote::Bool(EnumRemoteVariable::collapsible_ad_on_off, true)) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
        return;
    }
    // The loop runs until StopAllCoroutines, so the stop above also keeps two loops from running
    // side by side.
    StartCoroutine(RefreshLoop());
}

engine::Routine AdmobManager::RefreshLoop() {
    co_await engine::Wait::Until([this] { return _isInitialized; });
    for (;;) {
        // Looked up again on each pass, since either object may have gone during the wait.
        AdsManager* ads = AdsManager::Instance();
        AdmobBannerLoader* collapsible = _collapsibleLoader.get();
        // While AdsManager reports its medium rectangle on screen, the pass requests nothing, but
        // the loop keeps its rhythm and tries again after the next wait.
        if (collapsible && !(ads && ads->IsMrecShow())) {
            // The adaptive size wants density-independent width: 1080 pixels at density 2.625 give
            // 411. The lower bound of 0.1 prevents a division by zero.
            const float density = std::max(0.1f, platform::MaxSdk::Get().GetScreenDensity());
            const int width = static_cast<int>(static_cast<float>(engine::Screen::width()) / density);
            collapsible->LoadBanner(AdSize::AnchoredAdaptive(width), platform::AdPosition::BottomCenter,
                                    true);
            // LoadBanner hides the view on each request, so a collapsible banner already on show
            // has to be made visible again.
            if (_isCollapsibleShow) collapsible->ShowBanner();
        }
        co_await engine::Wait::RealSeconds(remote::Period(EnumRemoteVariable::time_refresh_banner, 20));
    }
}

void AdmobManager::OnCollapsibleLoaded() {
    if (!_isBannerShowing) return;
    AdmobBannerLoader* collapsible = _collapsibleLoader.get();
    if (!collapsible) return;
    _isCollapsibleShow = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // The banner of AdsManager is hidden first, so the two do not overlap; the collapsible view
    // was left hidden by LoadBanner and appears only now.
    collapsible->ShowBanner();
    // One auto-close at a time, so each banner stays its configured time.
    if (_autoClose.running()) return;
    // A refresh does not extend the time. With a 20 s refresh and a 30 s auto-close, a banner
    // shown at 0 s is refreshed at 20 s and closed at 30 s, and the request at 40 s can bring a
    // new one.
    const auto seconds = collapsible->IsCollapsible()
                             ? remote::Long(EnumRemoteVariable::time_auto_close_collap_banner, 30)
                             : remote::Long(EnumRemoteVariable::time_auto_close_normal_banner, 30);
    _autoClose = StartCoroutine(AutoClose(static_cast<double>(std::max<std::int64_t>(0, seconds))));
}

engine::Routine AdmobManager::AutoClose(double seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    // A failed load may have switched back to the banner of AdsManager during the wait; then there
    // is nothing left to close.
    if (!_isCollapsibleShow) co_return;
    _isCollapsibleShow = false;
    // Destroyed rather than hidden, so the next refresh pass creates a new view. The loop itself
    // goes on.
    if (AdmobBannerLoader* collapsible = _collapsibleLoader.get()) collapsible->DestroyBanner();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

// Falls back to the banner of AdsManager. No retry is scheduled, because the next pass of
// RefreshLoop makes a new request.
void AdmobManager::OnCollapsibleFailed() {
    if (!_isBannerShowing) return;
    _isCollapsibleShow = false;
    if (AdmobBannerLoader* collapsible = _collapsibleLoader.get()) collapsible->HideBanner();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void AdmobManager::ShowMREC() {
    if (IsRemoveAds() || !remote::Bool(EnumRemoteVariable::mrec_ad_on_off, true)) return;
    // Raised only once the remove-ads and remote checks have passed, and before the view appears,
    // so listeners can react first.
    OnShowMREC.Raise();
    if (AdmobBannerLoader* mrec = _mrecLoader.get()) mrec->ShowBanner();
    _isMrecShow = true;
}

void AdmobManager::ShowMREC(platform::AdPosition position) {
    if (IsRemoveAds() || !remote::Bool(EnumRemoteVariable::mrec_ad_on_off, true)) return;
    AdmobBannerLoader* mrec = _mrecLoader.get();
    // A view is loaded when there is none yet, so the first (bottom) one can appear.
    if (mrec && (!mrec->HasView() || position != _lastMrecPosition)) {
        // A held view keeps its position, so another position needs a new view. Asking twice for
        // the same position reuses the view. LoadBanner leaves it hidden, and the ShowMREC call
        // below makes it visible.
        mrec->DestroyBanner();
        mrec->LoadBanner(AdSize::MediumRectangle(), position, false);
    }
    _lastMrecPosition = position;
    ShowMREC();
}

// The view is kept, so showing it again at the same position needs no new load.
void AdmobManager::HideMREC() {
    _isMrecShow = false;
    if (AdmobBannerLoader* mrec = _mrecLoader.get()) mrec->HideBanner();
}
