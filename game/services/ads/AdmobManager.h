/*
 * Declares the component that owns the AdMob interstitial and rewarded ad and drives two banner
 * loaders of the scene. Its order of use is Awake, OnEnable, which picks the ad units, and then
 * Init, after which full-screen ads can load. Show methods take a callback, and the state getters
 * let other code see what is on screen. Completion callbacks, placements and showing flags are
 * single members, which is why one full-screen ad is handled at a time.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "game/services/ads/AdmobBannerLoader.h"
#include "platform/AdmobSdk.h"

// The AdMob side of the ad layer: the interstitial and rewarded back-fill of the facade, the revenue of
// every AdMob-served impression (the plugins' included), the collapsible banner and medium-rectangle
// views, and the app-open ad's first load once AdMob is ready.
class AdmobManager : public engine::Behaviour {
public:
    static AdmobManager* Instance() { return instance_.get(); }
    // Static, so listeners can subscribe before an instance exists.
    static inline engine::Event<> OnShowMREC;

    // Ad units of the build; the interstitial becomes the remote image unit when one is set.
    std::string InterstitialAdUnitId;
    // Used only after ChangeInterstitailToNormalID; when empty, the current unit stays.
    std::string _interstitialNormalAdUnitId;
    std::string _rewardedAdUnitId;
    // Scene references.
    engine::Ref<AdmobBannerLoader> _collapsibleLoader;
    engine::Ref<AdmobBannerLoader> _mrecLoader;
    engine::Ref<engine::GameObject> _bannerZone;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init();
    bool IsInitialized() const { return _isInitialized; }
    // actionDone runs once, whether an ad is shown and ends or no ad comes up at all.
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement,
                          bool ignoreCapping = false);
    // callBack runs only when the SDK grants a reward, and at most once for each show.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    bool IsCanShowInterstitial() const;
    void DestroyInterstitial();
    void DestroyRewarded();
    void ChangeInterstitailToNormalID();
    // An AdMob interstitial or rewarded ad is on screen.
    bool IsShowingFullscreenAd() const { return _isShowingInters || _isShowingRewarded; }

    bool IsCanShowAOAWhenBackToGame() const;
    void SetIsCanShowAOAWhenBackToGame(bool value);
    // Real time in seconds since startup, not game time, so pausing the game does not stretch the
    // capping.
    float TimeCloseAds() const { return _timeCloseAds; }

    // Static and free of instance state, so the app-open manager and the banner loaders report
    // revenue through it without needing an instance.
    static void LogAdRevenueAdmob(const platform::admob::AdValue& value,
                                  const std::optional<platform::admob::ResponseInfo>& info);

    // Banner views.
    AdmobBannerLoader* CollapsibleLoader() const { return _collapsibleLoader.get(); }
    void ShowBanner();
    void ShowBannerSmall();
    void HideBanner();
    void ReloadBanner();
    void ShowMREC();
    void ShowMREC(platform::AdPosition position);
    void HideMREC();
    bool IsMrecShow() const { return _isMrecShow; }
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    bool IsBannerShowing() const { return _isBannerShowing; }
    bool IsCollapsibleShow() const { return _isCollapsibleShow; }

private:
    void LoadInterstitial();
    void LoadRewarded();
    void Funnel(const std::string& name, const std::string& placement);
    std::string IntersEvent(const std::string& step) const;
    void Reload(void (AdmobManager::*loader)(), double seconds);
    void SubscribeInterstitial(const std::shared_ptr<platform::admob::FullscreenAd>& ad);
    void SubscribeRewarded(const std::shared_ptr<platform::admob::FullscreenAd>& ad);
    void EndInterstitial();
    void StartRefresh();
    engine::Routine RefreshLoop();
    engine::Routine AutoClose(double seconds);
    void OnCollapsibleLoaded();
    void OnCollapsibleFailed();

    std::shared_ptr<platform::admob::FullscreenAd> _interstitialAd;
    std::shared_ptr<platform::admob::FullscreenAd> _rewardedAd;
    bool _isInitialized = false;
    // Filled just before Show and emptied by the close or failure handler, whichever comes.
    std::function<void()> _callBackInters;
    std::function<void()> _callBackReward;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    // Far enough in the past that the first interstitial passes any capping of up to 999 seconds.
    float _timeCloseAds = -999;
    std::string _intersPlacement;
    std::string _rewardPlacement;
    bool _isInterstitialNormal = false;
    bool _wasActivated = false;
    bool _isShowingInters = false;
    bool _isShowingRewarded = false;
    bool _rewardPaidThisShow = false;
    bool _interstitialLoading = false;
    bool _rewardedLoading = false;

    bool _isBannerShowing = false;
    // True while the collapsible view stands in for the banner of AdsManager; AutoClose and
    // RefreshLoop decide by it what to do with the view.
    bool _isCollapsibleShow = false;
    platform::AdPosition _lastMrecPosition = platform::AdPosition::BottomCenter;
    bool _isMrecShow = false;
    // Turns true with the first loaded medium rectangle and stays true, even after the view is
    // replaced.
    bool _isMrecLoaded = false;
    // Kept so that OnCollapsibleLoaded can tell whether a close is already pending.
    engine::RoutineHandle _autoClose;

    static inline engine::Ref<AdmobManager> instance_;
};
