/*
 * Decides when the game's ads may load and show, and handles the MAX SDK events that follow. Awake
 * hooks the SDK's initialised event, Init starts the SDK, and that event subscribes the format
 * handlers and begins loading. A show request stores its callback and marks the ad as up; later
 * SDK events clear the mark, run or drop the callback and schedule the next load. The formats
 * share _timeCloseAds and _isCanShowAOAWhenBackToGame, so one ad can hold back another. Pause and
 * resume drive a separate path that may bring up an app-open ad.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/math/Saturating.h"
#include "engine/core/Screen.h"
#include "engine/data/SaveStore.h"
#include "game/core/Static.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ads/AdmobAOAManager.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/NativeInterController.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Journal.h"
#include "platform/Secrets.h"

namespace {

constexpr const char* kCountOpenGame = "CountOpenGame";
constexpr const char* kIsCanShowInterAds = "AdsManager_IsCanShowInterAds";
constexpr const char* kIsRemoveAds = "IsRemoveAds";
// Seconds from a close or display failure to the next load; OnSdkInitialized also uses it to put
// off the first loads of the formats other than interstitials.
constexpr double kReloadDelay = 0.5;

// May be null; the helpers below then answer with the caller's fallback, so the ad rules have a
// value even without remote config.
const RemoteConfigControl* Remote() { return RemoteConfigControl::Instance(); }

bool RemoteBool(EnumRemoteVariable key, bool fallback) {
    const auto* remote = Remote();
    return remote ? remote->GetBool(key, fallback) : fallback;
}

// Callers in this class pass 0 as the fallback, which removes a waiting time and, for the native
// frequency, disables the native turn.
std::int64_t RemoteLong(EnumRemoteVariable key, std::int64_t fallback) {
    const auto* remote = Remote();
    return remote ? remote->GetLong(key, fallback) : fallback;
}

// Seconds to wait before a failed load is tried again: attempt 1 waits 2, attempt 3 waits 8, and
// from attempt 6 on the exponent stays at 6, so the wait holds at 64.
double RetryDelay(int attempts) { return std::pow(2.0, std::min(6, attempts)); }

}  // namespace

float AdsManager::RealTime() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// AdsStartup reaches Init through Instance(), which is set here, so the initialised event is
// already hooked by the time the SDK starts.
void AdsManager::Awake() {
    instance_ = this;
    auto& max = platform::MaxSdk::Get();
    max.sdkInitialized.Add(this, &AdsManager::OnSdkInitialized);
    max.SetUserId(platform::Attribution::Get().GetAppsFlyerId());
    struct Format {
        const std::string& unit;
        int flag;
        const char* what;
    };
    // Clears the flag of a format without an ad unit before OnSdkInitialized reads _typeAds: the
    // default 15 with no rewarded unit becomes 11. The medium rectangle is not in the list because
    // its unit comes from remote config and is checked in LoadMREC.
    for (const Format& f : {Format{_maxInterstitialAdUnitId, Inters, "interstitials"},
                            Format{_maxRewardedAdUnitId, Rewarded, "rewarded ads"},
                            Format{_maxBannerAdUnitId, Banner, "the banner"}}) {
        if (!f.unit.empty() || !(_typeAds & f.flag)) continue;
        engine::Log::Warning("AdsManager: no ad unit for ", f.what, "; the format is off");
        _typeAds &= ~f.flag;
    }
}

void AdsManager::OnEnable() {
    // Enabling the same object again must not count as another opening of the game.
    if (_wasActivated) return;
    _wasActivated = true;
    // Far enough in the past that the first interstitial is not capped: 5 seconds after start with
    // a capping of 30, the test is 5 < -969, which is false.
    _timeCloseAds = -999;
    auto& store = engine::SaveStore::Current();
    store.SetInt64(kCountOpenGame, engine::SaturatingAdd<std::int64_t>(store.GetInt64(kCountOpenGame, 0), 1));
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnDestroy() {
    // Another manager may have taken over instance_ in its own Awake; only the current one may
    // clear it.
    if (instance_ == this) instance_.Reset();
}

// Native and app-open ads are not counted here; they are known only through the names in
// _fullscreenAds, which OnApplicationPause looks at.
bool AdsManager::IsShowingFullscreenAd() const {
    const AdmobManager* admob = AdmobManager::Instance();
    return _isShowingInters || _isShowingRewarded || (admob && admob->IsShowingFullscreenAd());
}

// Names form a set, so a second begin under the same name adds nothing and a single end removes
// it; ending a name that is not there does nothing.
void AdsManager::FullscreenAdBegins(const std::string& who) { _fullscreenAds.insert(who); }
void AdsManager::FullscreenAdEnds(const std::string& who) { _fullscreenAds.erase(who); }

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        _timeStartPause = platform::Clock::Now();
        // Decided when the pause begins, because the ad's close event may arrive before the resume
        // and would have cleared these marks by then.
        _pausedByOwnAd = !_fullscreenAds.empty() || _isShowingInters || _isShowingRewarded;
        return;
    }
    // No app-open ad straight after one of our own, whichever comes first, its close or the resume.
    if (std::exchange(_pausedByOwnAd, false)) return;
    // The first test keeps a second return sequence from starting while one is still running.
    if (_isShowLoadingBackToGame || !Static::IsInGame || !IsCanShowAOAInGame() || !IsEnoughCappingAOA()) return;
    // With a limit of 10 seconds, 7.5 seconds away brings nothing and 10 or more starts the
    // sequence; a limit of 0 lets a pause of any length through.
    const double away = std::chrono::duration<double>(platform::Clock::Now() - _timeStartPause).count();
    if (away < static_cast<double>(RemoteLong(EnumRemoteVariable::time_pause_to_show_AOA, 0))) return;
    StartCoroutine(ShowLoadingBackToGame());
}

// Covers the return to the game with the loading screen while it waits for an app-open ad. It
// checks up to five times, a second apart, so the longest path waits 0.5 + 5 + 0.5 = 6 seconds,
// the figure handed to ShowLoading. Without a loading screen the same steps run uncovered.
engine::Routine AdsManager::ShowLoadingBackToGame() {
    _isShowLoadingBackToGame = true;
    if (LoadingAOA* loading = _loadingAOA.get()) loading->ShowLoading(6);
    co_await engine::Wait::RealSeconds(0.5);
    bool shown = false;
    for (int check = 0; check < 5 && !shown; ++check) {
        AdmobAOAManager* aoa = AdmobAOAManager::I();
        if (aoa && aoa->IsReadyToShow()) {
            // ShowAOA applies its own rules again, since they may have changed during the waits.
            // The polling ends here even if it declines.
            ShowAOA(false);
            shown = true;
        } else {
            co_await engine::Wait::RealSeconds(1);
        }
    }
    // The reference is read again after each wait instead of keeping a pointer across the
    // suspension, as the screen may have gone meanwhile.
    if (LoadingAOA* loading = _loadingAOA.get()) loading->ForceLoadingDone(0.5f);
    co_await engine::Wait::RealSeconds(0.5);
    if (LoadingAOA* loading = _loadingAOA.get()) loading->HideLoading();
    // Must be reached on every path through the routine; while the flag is set, OnApplicationPause
    // starts no further sequence.
    _isShowLoadingBackToGame = false;
}

bool AdsManager::IsUserOrganic() const { return AttributionManager::IsUserOrganic(); }

// Counts real time rather than game time, so reloads and retries do not depend on the game's time
// scale.
void AdsManager::Later(double seconds, std::function<void()> fn) {
    engine::Engine::Get().scheduler().Invoke(this, seconds, std::move(fn), /*realtime=*/true);
}

// Reports one step of an ad's course to both services. Attribution gets the name with a prefix and
// no placement, so inters_displayed arrives there as af_inters_displayed; analytics gets the plain
// name with the placement.
void AdsManager::Funnel(const std::string& name, const std::string& placement) {
    platform::Attribution::Get().SendEvent("af_" + name);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogAdsEvent(name, placement, "");
}

// --- start-up ---

void AdsManager::Init() {
    // Latched for good: later calls do nothing, and a start that failed is repeated through
    // TryToReInit.
    if (_isCallInit) return;
    _isCallInit = true;
    platform::MaxSdk::Get().InitializeSdk();
}

void AdsManager::TryToReInit() {
    platform::Journal::Record("ads", "TryToReInit", {{"network", CheckInternet()}});
    // Before Init the consent flow has not allowed ad requests yet.
    if (!_isCallInit) return;
    if (CheckInternet() && !platform::MaxSdk::Get().IsInitialized()) platform::MaxSdk::Get().InitializeSdk();
}

bool AdsManager::CheckInternet() const { return platform::Device::IsNetworkReachable(); }

void AdsManager::OnSdkInitialized() {
    engine::Log::Info("MAX SDK Initialized");
    if (AppsFlyerManager* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->Init();
    // The event can be raised more than once. A second round of subscriptions would handle each
    // SDK event twice, for example reporting the same revenue two times.
    if (_sdkHandlersSubscribed) return;
    _sdkHandlersSubscribed = true;
    auto& max = platform::MaxSdk::Get();
    // Revenue is reported for all four formats whatever _typeAds says; the flags below govern only
    // loading and the show events.
    max.interstitial.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    max.rewarded.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    max.banner.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    max.mrec.revenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    if (_typeAds & Inters) {
        // Handlers go in before the load is requested, so that its result finds them and a failure
        // starts the retry chain.
        max.interstitial.loaded.Add(this, &AdsManager::OnInterstitialLoaded);
        max.interstitial.loadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
        max.interstitial.displayed.Add(this, &AdsManager::OnInterstitialDisplayed);
        max.interstitial.displayFailed.Add(this, &AdsManager::OnInterstitialDisplayFailed);
        max.interstitial.hidden.Add(this, &AdsManager::OnInterstitialHidden);
        LoadInterstitial();
    }
    if (_typeAds & Rewarded) {
        max.rewarded.loaded.Add(this, &AdsManager::OnRewardedLoaded);
        max.rewarded.loadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
        max.rewarded.displayed.Add(this, &AdsManager::OnRewardedDisplayed);
        max.rewarded.displayFailed.Add(this, &AdsManager::OnRewardedDisplayFailed);
        max.rewarded.hidden.Add(this, &AdsManager::OnRewardedHidden);
        max.rewarded.receivedReward.Add(this, &AdsManager::OnRewardedReceivedReward);
        max.rewarded.clicked.Add(this, [](const std::string&, const platform::AdInfo&) {
            engine::Log::Info("Rewarded ad clicked");
        });
        Later(kReloadDelay, [this] { LoadRewardedAd(); });
    }
    if (_typeAds & Banner) Later(kReloadDelay, [this] { LoadBanner(); });
    if (_typeAds & Mrec) {
        InitializeMRecAds();
        Later(kReloadDelay, [this] { LoadMREC(); });
    }
}

// --- loading ---

void AdsManager::LoadInterstitial() {
    engine::Log::Info("Load Full Ads");
    auto& max = platform::MaxSdk::Get();
    // The SDK takes requests only once it is initialised; a call that comes earlier is dropped,
    // and OnSdkInitialized makes the first load itself.
    if (!max.IsInitialized() || _maxInterstitialAdUnitId.empty()) return;
    if (max.IsInterstitialReady(_maxInterstitialAdUnitId)) {
        engine::Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    max.LoadInterstitial(_maxInterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    auto& max = platform::MaxSdk::Get();
    if (!max.IsInitialized() || _maxRewardedAdUnitId.empty()) return;
    max.LoadRewardedAd(_maxRewardedAdUnitId);
}

void AdsManager::OnInterstitialLoaded(const std::string&, const platform::AdInfo&) { _interstitialRetryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailed(const std::string&, const platform::ErrorInfo&) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds. Each failed
    // retry comes back here and lengthens the wait until a load succeeds and resets the count.
    ++_interstitialRetryAttempt;
    Later(RetryDelay(_interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

void AdsManager::OnRewardedLoaded(const std::string&, const platform::AdInfo&) {
    _rewardedRetryAttempt = 0;
    engine::Log::Info("Rewarded ad loaded");
}

void AdsManager::OnRewardedLoadFailed(const std::string&, const platform::ErrorInfo&) {
    ++_rewardedRetryAttempt;
    Later(RetryDelay(_rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

// --- interstitial ---

bool AdsManager::IsNativeTurn() const {
    // With a frequency of 3 the turn comes at counts 3 and 6, not at 0, 1 or 2. The test n > 0
    // also guards the modulo against division by zero.
    const std::int64_t n = RemoteLong(EnumRemoteVariable::native_inter_frequency_capping, 0);
    return _countInterMaxShowedForCheckNativeInter != 0 && n > 0 && _countInterMaxShowedForCheckNativeInter % n == 0;
}

void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    // Empties actionDone before calling it, so the completion runs at most once and an empty one
    // is tolerated. After actionDone has been moved elsewhere, finish must not be relied on; those
    // branches return without it.
    auto finish = [&actionDone] {
        if (auto done = std::exchange(actionDone, nullptr)) done();
    };
    // One completion is held at a time: a request while a full-screen ad is up completes at once.
    if (IsShowingFullscreenAd()) {
        engine::Log::Info("Interstitial asked while a full-screen ad is showing; done at once");
        return finish();
    }
    const bool organic = IsUserOrganic();
    if (!RemoteBool(organic ? EnumRemoteVariable::inter_ad_on_off_user_organic : EnumRemoteVariable::inter_ad_on_off_user_paid,
                    true))
        return finish();

    _intersPlacement = placement;
    Funnel("inters_call_show", _intersPlacement);
    // Set while the request is being decided, so that a pause in the meantime does not lead to an
    // app-open ad.
    _isCanShowAOAWhenBackToGame = false;

    const std::int64_t capping = RemoteLong(organic ? EnumRemoteVariable::inter_ad_capping_time_user_organic
                                                    : EnumRemoteVariable::inter_ad_capping_time_user_paid,
                                            0);
    // A close at 100 with a capping of 30 refuses a request at 120 and lets one at 130 through.
    // ignoreCapping lifts only this test; the removed-ads and saved-switch tests below still
    // apply.
    if (RealTime() < _timeCloseAds + static_cast<float>(capping) && !ignoreCapping) {
        _isCanShowAOAWhenBackToGame = true;
        return finish();
    }
    if (IsRemoveAds() || !IsCanShowInterAds()) {
        _isCanShowAOAWhenBackToGame = true;
        return finish();
    }
    Funnel("inters_passed_capping_time", _intersPlacement);

    // On a native turn the native ad goes first. If it is not ready, a preload is requested for a
    // later slot and this request carries on with MAX.
    if (IsNativeTurn()) {
        if (IsNativeReady()) {
            _callBackInters = std::move(actionDone);
            ShowNativeInter();
            return;
        }
        if (NativeInterController* native = NativeInterController::Instance()) native->PreloadAd();
    }

    auto& max = platform::MaxSdk::Get();
    if (!_maxInterstitialAdUnitId.empty() && max.IsInterstitialReady(_maxInterstitialAdUnitId)) {
        Funnel("inters_available", _intersPlacement);
        engine::Log::Info("ad ready, show ad");
        // The completion and the marks are set before the SDK call, so they are in place whenever
        // its displayed, failed or hidden event arrives.
        _callBackInters = std::move(actionDone);
        _isShowingInters = true;
        FullscreenAdBegins("max");
        max.ShowInterstitial(_maxInterstitialAdUnitId, _intersPlacement);
        return;
    }

    // Nothing is ready in MAX, so a load is started for the next request while this one goes to a
    // fallback or completes without an ad.
    LoadInterstitial();
    _isCanShowAOAWhenBackToGame = true;
    if (_isUseAdmobIntersBackFill) {
        // The completion now belongs to the wrapper, which restarts the capping clock after
        // running it. With back-fill on, the native fallback below is not tried.
        auto wrapper = [this, done = std::move(actionDone)] {
            if (done) done();
            _timeCloseAds = RealTime();
        };
        // Without an AdMob manager the wrapper is run directly, so the caller still gets its
        // completion.
        if (AdmobManager* admob = AdmobManager::Instance()) admob->ShowInterstitial(std::move(wrapper), placement, false);
        else wrapper();
        return;
    }
    if (IsNativeReady()) {
        _callBackInters = std::move(actionDone);
        ShowNativeInter();
        return;
    }
    finish();
}

bool AdsManager::IsNativeReady() const {
    NativeInterController* native = NativeInterController::Instance();
    return native && native->IsAdReady();
}

// Completes the request right after asking for the ad, without waiting for its close and whether
// or not ShowAd returned true. The name is added to the full-screen set only when ShowAd accepted.
void AdsManager::ShowNativeInter() {
    if (NativeInterController* native = NativeInterController::Instance(); native && native->ShowAd())
        FullscreenAdBegins("native");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent("ad_native_inter_displayed");
    // Starts a new cycle: with a frequency of 3, the next native turn needs three more counted MAX
    // interstitials.
    _countInterMaxShowedForCheckNativeInter = 0;
    if (auto done = std::exchange(_callBackInters, nullptr)) done();
    _timeCloseAds = RealTime();
}

void AdsManager::OnInterstitialDisplayed(const std::string&, const platform::AdInfo&) {
    // A native turn that found the plugin without an ad keeps its place for the next slot.
    if (!(IsNativeTurn() && !IsNativeReady())) ++_countInterMaxShowedForCheckNativeInter;
    Funnel("inters_displayed", _intersPlacement);
}

void AdsManager::OnInterstitialHidden(const std::string&, const platform::AdInfo&) {
    // Cleared before the completion runs; otherwise an ad requested from inside it would be taken
    // as overlapping and finished at once.
    _isShowingInters = false;
    FullscreenAdEnds("max");
    // The member is emptied first, so a completion that starts another interstitial can store a
    // new callback without it being wiped here.
    if (auto done = std::exchange(_callBackInters, nullptr)) {
        done();
        _timeCloseAds = RealTime();
    }
    _isCanShowAOAWhenBackToGame = true;
    Later(kReloadDelay, [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialDisplayFailed(const std::string&, const platform::ErrorInfo& error, const platform::AdInfo&) {
    engine::Log::Warning("Interstitial failed to display: ", error.message);
    _isShowingInters = false;
    FullscreenAdEnds("max");
    // The caller still gets its completion, but _timeCloseAds stays as it was: an ad that failed
    // to appear does not start a capping period.
    if (auto done = std::exchange(_callBackInters, nullptr)) done();
    _isCanShowAOAWhenBackToGame = true;
    Later(kReloadDelay, [this] { LoadInterstitial(); });
}

// --- rewarded ---

void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    // Unlike an interstitial request, a refused one leaves the callback uncalled, because calling
    // it would hand out the reward.
    if (IsShowingFullscreenAd()) {
        // The ad on screen keeps its own reward; this request gets none.
        engine::Log::Info("Rewarded ad asked while a full-screen ad is showing; ignored");
        return;
    }
    _rewardPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    Funnel("rewarded_call_show", _rewardPlacement);

    auto& max = platform::MaxSdk::Get();
    // Neither capping nor removed ads is consulted here, so rewarded ads stay available to players
    // who removed the others.
    if (!_maxRewardedAdUnitId.empty() && max.IsRewardedAdReady(_maxRewardedAdUnitId)) {
        Funnel("rewarded_available", _rewardPlacement);
        _callBackReward = std::move(callBack);
        // Opens a new payment for this show; OnRewardedReceivedReward closes it with the first
        // reward.
        _rewardPaidThisShow = false;
        _isShowingRewarded = true;
        FullscreenAdBegins("max");
        max.ShowRewardedAd(_maxRewardedAdUnitId, _rewardPlacement);
        return;
    }
    if (_isUseAdmobRewardBackFill) {
        // Without an AdMob manager control falls through to the end, as if back-fill were off.
        if (AdmobManager* admob = AdmobManager::Instance()) {
            admob->ShowRewarded(
                [this, cb = std::move(callBack)] {
                    if (cb) cb();
                    _timeCloseAds = RealTime();
                },
                placement);
            return;
        }
    }
    // Nothing on screen: no reward, and a return to the app may show an app-open ad again.
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardedReceivedReward(const std::string&, const platform::Reward&, const platform::AdInfo&) {
    if (_rewardPaidThisShow) {
        engine::Log::Warning("Rewarded ad: a second reward for one show ignored");
        return;
    }
    // Set before the callback runs, so a repeated reward event for the same show pays nothing. The
    // callback is taken out of the member as well.
    _rewardPaidThisShow = true;
    if (auto cb = std::exchange(_callBackReward, nullptr)) cb();
    _isCanShowAOAWhenBackToGame = true;
    Funnel("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::OnRewardedDisplayed(const std::string&, const platform::AdInfo&) {
    Funnel("rewarded_ad_displayed", _rewardPlacement);
}

// Leaves _callBackReward in place, so a reward event that arrives after the close is still paid.
// The next MAX rewarded show replaces the callback.
void AdsManager::OnRewardedHidden(const std::string&, const platform::AdInfo&) {
    _isShowingRewarded = false;
    FullscreenAdEnds("max");
    // The clock is shared with interstitials: closing a rewarded ad also postpones the next capped
    // interstitial.
    _timeCloseAds = RealTime();
    Later(kReloadDelay, [this] { LoadRewardedAd(); });
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardedDisplayFailed(const std::string&, const platform::ErrorInfo& error, const platform::AdInfo&) {
    engine::Log::Warning("Rewarded ad failed to display: ", error.message);
    _isShowingRewarded = false;
    FullscreenAdEnds("max");
    // No reward was earned, so the callback is dropped without being run.
    _callBackReward = nullptr;
    Later(kReloadDelay, [this] { LoadRewardedAd(); });
    _isCanShowAOAWhenBackToGame = true;
}

// --- banner and medium rectangle ---

void AdsManager::LoadBanner() {
    auto& max = platform::MaxSdk::Get();
    if (!max.IsInitialized() || _maxBannerAdUnitId.empty()) return;
    // The banner has to be created before it is configured or shown; it appears at once only if
    // _isShowBannerOnLoad is set.
    max.CreateBanner(_maxBannerAdUnitId, _defaultBannerPosition);
    max.SetBannerExtraParameter(_maxBannerAdUnitId, "adaptive_banner", "false");
    max.SetBannerWidth(_maxBannerAdUnitId, static_cast<float>(engine::Screen::width()));
    if (_isShowBannerOnLoad) ShowBanner(_defaultBannerPosition);
}

void AdsManager::ShowBanner(platform::AdPosition position) {
    // The position is changed even if the rules in ShowBanner() then keep the banner hidden.
    if (!_maxBannerAdUnitId.empty()) platform::MaxSdk::Get().UpdateBannerPosition(_maxBannerAdUnitId, position);
    ShowBanner();
}

void AdsManager::ShowBanner() {
    if (IsRemoveAds() || _maxBannerAdUnitId.empty()) return;
    if (RemoteBool(EnumRemoteVariable::banner_ad_on_off, true)) platform::MaxSdk::Get().ShowBanner(_maxBannerAdUnitId);
}

// Does not look at IsRemoveAds, so a banner that was up when ads were removed can still be taken
// down.
void AdsManager::HideBanner() {
    if (!_maxBannerAdUnitId.empty()) platform::MaxSdk::Get().HideBanner(_maxBannerAdUnitId);
}

// Read from remote config on each call rather than stored; empty without remote config, which
// callers treat as no unit.
std::string AdsManager::MrecAdUnitId() const {
    const auto* remote = Remote();
    return remote ? remote->GetString(EnumRemoteVariable::MAX_MREC_AD_UNIT_ID) : std::string();
}

void AdsManager::InitializeMRecAds() {
    // Reached from both OnSdkInitialized and LoadMREC; the guard keeps the handler single.
    if (_mrecHandlersSubscribed) return;
    _mrecHandlersSubscribed = true;
    platform::MaxSdk::Get().mrec.loaded.Add(this, [this](const std::string&, const platform::AdInfo&) { _isMrecLoaded = true; });
}

void AdsManager::LoadMREC() {
    auto& max = platform::MaxSdk::Get();
    if (!max.IsInitialized()) return;
    const std::string unit = MrecAdUnitId();
    if (unit.empty()) {
        engine::Log::Warning("AdsManager: no ad unit for the medium rectangle; the format is off");
        return;
    }
    InitializeMRecAds();
    max.CreateMRec(unit, _defaultMRECPosition);
}

void AdsManager::ShowMRec() {
    if (IsRemoveAds() || !RemoteBool(EnumRemoteVariable::mrec_ad_on_off, true)) return;
    // Records that the rectangle was asked for, not that it is visible: the flag and the event
    // come even if the unit is empty, but not if ads are removed or switched off.
    _isMrecShow = true;
    OnShowMREC.Raise();
    const std::string unit = MrecAdUnitId();
    if (!unit.empty()) platform::MaxSdk::Get().ShowMRec(unit);
}

void AdsManager::ShowMRec(engine::Vector2 position) {
    const std::string unit = MrecAdUnitId();
    const float density = platform::MaxSdk::Get().GetScreenDensity();
    // Screen pixels are divided by the density: x = 540 at density 3 becomes 180. A density of 0
    // or less skips the move, and the rectangle is shown where it was.
    if (!unit.empty() && density > 0)
        platform::MaxSdk::Get().UpdateMRecPosition(unit, position.x / density, position.y / density);
    ShowMRec();
}

void AdsManager::ShowMRec(platform::AdPosition position) {
    const std::string unit = MrecAdUnitId();
    if (!unit.empty()) platform::MaxSdk::Get().UpdateMRecPosition(unit, position);
    ShowMRec();
}

void AdsManager::HideMRec() {
    const std::string unit = MrecAdUnitId();
    if (!unit.empty()) platform::MaxSdk::Get().HideMRec(unit);
    _isMrecShow = false;
}

// The rectangle measures 300 by 250 in density-independent units; at density 2.5 that gives 750 by
// 625 pixels.
engine::Vector2 AdsManager::GetMRecPixelSize() const {
    const float density = platform::MaxSdk::Get().GetScreenDensity();
    return {300 * density, 250 * density};
}

// --- revenue ---

void AdsManager::OnAdRevenuePaid(const std::string&, const platform::AdInfo& info) {
    // A failure in analytics is logged and kept here, so the attribution report below is still
    // sent.
    try {
        platform::Analytics::Get().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                              {"ad_source", info.networkName},
                                                              {"ad_unit_name", info.adUnitIdentifier},
                                                              {"ad_format", info.adFormat},
                                                              {"placement", info.placement},
                                                              {"value", info.revenue},
                                                              {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics: ad_impression not sent: ", e.what());
    }
    // The same figures go to attribution, whose extra parameters are all text, hence the
    // conversion of the revenue.
    platform::Attribution::Get().LogAdRevenue({info.networkName, "AppLovin MAX", "USD", info.revenue},
                                              {{"ad_platform", "AppLovin"},
                                               {"ad_source", info.networkName},
                                               {"ad_unit_name", info.adUnitIdentifier},
                                               {"ad_format", info.adFormat},
                                               {"placement", info.placement},
                                               {"value", engine::Log::Concat(info.revenue)},
                                               {"currency", "USD"}});
}

// --- saved values ---

bool AdsManager::IsCanShowInterAds() const { return engine::SaveStore::Current().GetBool(kIsCanShowInterAds, false); }
// The saved value defaults to false, so ShowInterstitial shows nothing until true has been stored.
void AdsManager::SetIsCanShowInterAds(bool value) { engine::SaveStore::Current().SetBool(kIsCanShowInterAds, value); }
int AdsManager::CountOpenGame() const {
    const std::int64_t count = engine::SaveStore::Current().GetInt64(kCountOpenGame, 0);
    // Limited before narrowing to int: a saved 3000000000 gives 2147483647 and a negative count
    // gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}
bool AdsManager::IsRemoveAds() const { return engine::SaveStore::Current().GetBool(kIsRemoveAds, false); }
// Only saves the flag, which later show requests read; a banner or rectangle already on screen has
// to be hidden separately.
void AdsManager::RemoveAds() { engine::SaveStore::Current().SetBool(kIsRemoveAds, true); }
void AdsManager::ResetRemoveAds() { engine::SaveStore::Current().SetBool(kIsRemoveAds, false); }

void AdsManager::ShowMessage(const std::string& text) {
    platform::Journal::Record("android", "Toast", {{"text", text}});
    engine::Log::Info("Toast: ", platform::Secrets::Mask(text));
}

// --- app-open rules ---

bool AdsManager::IsCanShowAOA() const {
    return RemoteBool(EnumRemoteVariable::open_ad_on_off, true) && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}

// The in-game switch allows the return sequence on top of the switch for app-open ads at all.
bool AdsManager::IsCanShowAOAInGame() const {
    return RemoteBool(EnumRemoteVariable::open_ad_on_off, true) && RemoteBool(EnumRemoteVariable::open_ad_ingame_on_off, true) &&
           !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}

bool AdsManager::IsEnoughCappingAOA() const {
    // TimeCloseAOA starts at the clock's epoch, so the first check passes for ordinary limits.
    // With a limit of 60, a close 45 seconds ago refuses and one 60 seconds ago passes.
    const double since = std::chrono::duration<double>(platform::Clock::Now() - TimeCloseAOA).count();
    return since >= static_cast<double>(RemoteLong(EnumRemoteVariable::open_ad_capping_time, 0));
}

void AdsManager::ShowAOA(bool isFirstTime) {
    // OnEnable has already counted the present start, so the very first one reads 1 and is
    // skipped, while the second reads 2 and goes on. App-open capping is not tested here; the
    // resume path checks it beforehand.
    if (!IsCanShowAOA() || (isFirstTime && CountOpenGame() <= 1)) return;
    if (AdmobAOAManager* aoa = AdmobAOAManager::I()) aoa->ShowAd();
    else engine::Log::Error("App open ad is not ready yet.");
}
