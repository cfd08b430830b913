#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"
#include "game/services/ads/LoadingAOA.h"
#include "platform/MaxSdk.h"

// The one place through which the game asks for ads. An interstitial's completion runs exactly once,
// shown or not; a rewarded ad's callback runs only when the reward is earned.
class AdsManager : public engine::Behaviour {
public:
    enum TypeAds : int { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };
    using TimePoint = std::chrono::system_clock::time_point;

    static AdsManager* Instance() { return instance_.get(); }
    // Raised each time ShowMRec goes on to show the medium rectangle.
    static inline engine::Event<> OnShowMREC;

    // Values set on the services object.
    int _typeAds = Banner | Inters | Rewarded | Mrec;
    bool _isShowBannerOnLoad = false;
    platform::AdPosition _defaultBannerPosition = platform::AdPosition::BottomCenter;
    platform::AdPosition _defaultMRECPosition = platform::AdPosition::Centered;
    bool _isUseAdmobIntersBackFill = false;
    bool _isUseAdmobRewardBackFill = false;
    engine::Ref<LoadingAOA> _loadingAOA;
    // Ad units of the build (from the settings file); an empty one turns its format off.
    std::string _maxInterstitialAdUnitId;
    std::string _maxRewardedAdUnitId;
    std::string _maxBannerAdUnitId;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping = false);
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    void ShowMRec();
    // A position in screen pixels.
    void ShowMRec(engine::Vector2 position);
    void ShowMRec(platform::AdPosition position);
    void HideMRec();
    engine::Vector2 GetMRecPixelSize() const;
    void ShowBanner();
    void ShowBanner(platform::AdPosition position);
    void HideBanner();

    bool IsCanShowInterAds() const;
    void SetIsCanShowInterAds(bool value);
    int CountOpenGame() const;

    void Init();
    void TryToReInit();
    bool CheckInternet() const;
    bool IsRemoveAds() const;
    void RemoveAds();
    void ResetRemoveAds();
    void LoadInterstitial();
    void InitializeMRecAds();
    void LoadMREC();
    void ShowMessage(const std::string& text);

    // App-open rules; the ad itself comes from the app-open back-end.
    void ShowAOA(bool isFirstTime);
    bool IsCanShowAOA() const;
    bool IsCanShowAOAInGame() const;
    bool IsEnoughCappingAOA() const;
    TimePoint TimeCloseAOA;
    bool IsCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
    void SetIsCanShowAOAWhenBackToGame(bool value) { _isCanShowAOAWhenBackToGame = value; }

    bool IsMrecShow() const { return _isMrecShow; }
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    // An interstitial or a rewarded ad of the mediation or of AdMob is on screen now.
    bool IsShowingFullscreenAd() const;
    // From a request to show a full-screen ad (MAX, AdMob, app-open, native) to the handling of its
    // close or failure; a pause that begins meanwhile is the ad's own and brings no app-open ad.
    void FullscreenAdBegins(const std::string& who);
    void FullscreenAdEnds(const std::string& who);
    bool IsShowLoadingBackToGame() const { return _isShowLoadingBackToGame; }
    std::string MrecAdUnitId() const;
    float TimeCloseAds() const { return _timeCloseAds; }
    bool IsUserOrganic() const;

private:
    static float RealTime();
    void OnSdkInitialized();
    void Funnel(const std::string& name, const std::string& placement);
    void LoadRewardedAd();
    void LoadBanner();
    void Later(double seconds, std::function<void()> fn);
    bool IsNativeTurn() const;
    bool IsNativeReady() const;
    engine::Routine ShowLoadingBackToGame();
    void ShowNativeInter();
    void OnAdRevenuePaid(const std::string& unit, const platform::AdInfo& info);

    void OnInterstitialLoaded(const std::string& unit, const platform::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const platform::ErrorInfo& error);
    void OnInterstitialDisplayed(const std::string& unit, const platform::AdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& unit, const platform::ErrorInfo& error, const platform::AdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedLoaded(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const platform::ErrorInfo& error);
    void OnRewardedDisplayed(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedDisplayFailed(const std::string& unit, const platform::ErrorInfo& error, const platform::AdInfo& info);
    void OnRewardedHidden(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedReceivedReward(const std::string& unit, const platform::Reward& reward, const platform::AdInfo& info);

    std::function<void()> _callBackInters;
    std::function<void()> _callBackReward;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    TimePoint _timeStartPause;
    float _timeCloseAds = -999;
    bool _isCanShowAOAWhenBackToGame = true;
    bool _isMrecLoaded = false;
    bool _isMrecShow = false;
    std::string _intersPlacement;
    std::string _rewardPlacement;
    bool _isCallInit = false;
    int _countInterMaxShowedForCheckNativeInter = 0;

    bool _wasActivated = false;
    bool _sdkHandlersSubscribed = false;
    bool _mrecHandlersSubscribed = false;
    bool _isShowingInters = false;
    bool _isShowingRewarded = false;
    bool _rewardPaidThisShow = false;

    bool _isShowLoadingBackToGame = false;
    std::set<std::string> _fullscreenAds;
    bool _pausedByOwnAd = false;

    static inline engine::Ref<AdsManager> instance_;
};
