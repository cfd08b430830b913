#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/mesh/Texture.h"
#include "platform/FullscreenPlaceholder.h"
#include "platform/MaxSdk.h"
#include "platform/Scenario.h"

namespace engine {
class GameObject;
}

namespace platform::admob {

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* PrecisionName(PrecisionType type);

struct AdValue {
    std::int64_t Value = 0;  // micros
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;
};

struct AdError {
    int code = 0;
    std::string message;
    const std::string& GetMessage() const { return message; }
};

struct AdapterResponseInfo {
    std::string AdapterClassName;
    std::string AdSourceId;
    std::string AdSourceName;
};

struct ResponseInfo {
    std::string ResponseId;
    AdapterResponseInfo LoadedAdapterResponseInfo;
    std::string ToString() const;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    // The anchored adaptive size for a width in density-independent units.
    static AdSize AnchoredAdaptive(int width) { return {width, width >= 728 ? 90 : 50}; }
};

enum class Format { Interstitial, Rewarded, AppOpen };
const char* FormatName(Format format);

// An interstitial, rewarded or app-open ad. Using it after Destroy() is a checked error: logged, and
// nothing happens.
class FullscreenAd : public std::enable_shared_from_this<FullscreenAd> {
public:
    FullscreenAd(Format format, std::string unit, std::optional<ResponseInfo> info, double loadedAtWall);

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;

    bool CanShowAd() const;
    // A rewarded ad pays through onReward only when it runs to its end.
    void Show(std::function<void(const Reward&)> onReward = {});
    void Destroy();
    std::optional<ResponseInfo> GetResponseInfo() const;

    Format format() const { return format_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class AdmobSdk;
    bool CheckAlive(const char* what) const;

    Format format_;
    std::string unit_;
    std::optional<ResponseInfo> info_;
    double loadedAtWall_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A banner view (the collapsible banner, the medium rectangle) on the bottom of the screen or elsewhere.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unit, AdSize size, AdPosition position);

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdError&> OnBannerAdLoadFailed;
    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsCollapsible() const;
    std::optional<ResponseInfo> GetResponseInfo() const;

    const AdSize& size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return visible_ && !destroyed_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }

private:
    bool CheckAlive(const char* what) const;

    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
    bool loaded_ = false;
    bool collapsible_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
};

// A native ad: the parts that the game draws itself.
class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    std::shared_ptr<engine::Texture> GetIconTexture() const { return icon_; }
    std::shared_ptr<engine::Texture> GetAdChoicesLogoTexture() const { return adChoices_; }
    std::vector<std::shared_ptr<engine::Texture>> GetImageTextures() const { return images_; }
    const std::string& GetHeadlineText() const { return headline_; }
    const std::string& GetCallToActionText() const { return callToAction_; }
    const std::string& GetAdvertiserText() const { return advertiser_; }

    // The game objects that stand for the ad's parts, so that touches on them count as clicks.
    bool RegisterIconImageGameObject(engine::GameObject* object);
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* object);
    bool RegisterHeadlineTextGameObject(engine::GameObject* object);
    bool RegisterCallToActionGameObject(engine::GameObject* object);
    bool RegisterAdvertiserTextGameObject(engine::GameObject* object);

    engine::Event<> impression;  // raised by the loader, once, at the first registration

private:
    friend class AdLoader;
    bool Register(const char* part, engine::GameObject* object);

    std::shared_ptr<engine::Texture> icon_;
    std::shared_ptr<engine::Texture> adChoices_;
    std::vector<std::shared_ptr<engine::Texture>> images_;
    std::string headline_;
    std::string callToAction_;
    std::string advertiser_;
    bool impressed_ = false;
};

class AdLoader : public std::enable_shared_from_this<AdLoader> {
public:
    explicit AdLoader(std::string unit) : unit_(std::move(unit)) {}

    engine::Event<const std::shared_ptr<NativeAd>&> OnNativeAdLoaded;
    engine::Event<const AdError&> OnAdFailedToLoad;
    engine::Event<> OnNativeAdImpression;
    engine::Event<> OnNativeAdClicked;

    void LoadAd(const AdRequest& request);

private:
    std::string unit_;
};

enum class AdapterState { NotReady, Ready };

// Google's mobile ads SDK: start, request configuration, full-screen ads, banner views, native ads and
// the ad inspector. Outcomes come from the scenario's "admob" section; callbacks come later through the
// dispatcher. A full-screen ad is a placeholder that counts down and pauses the app around it.
class AdmobSdk {
public:
    using InitStatus = std::optional<std::map<std::string, AdapterState>>;
    using LoadCallback = std::function<void(std::shared_ptr<FullscreenAd>, std::optional<AdError>)>;

    static AdmobSdk& Get();

    void SetiOSAppPauseOnBackground(bool pause);
    void RaiseAdEventsOnUnityMainThread(bool mainThread);
    void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds);
    void Initialize(std::function<void(const InitStatus&)> onComplete);
    int initializeCalls() const { return initializeCalls_; }

    // Completes later with an ad, an error or (a faulty SDK) neither.
    void Load(Format format, const std::string& unit, const AdRequest& request, LoadCallback onLoaded);

    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position);
    int bannerViewsCreated() const { return bannerViewsCreated_; }
    // Live banner views, for the desktop drawing.
    std::vector<std::shared_ptr<BannerView>> Views() const;

    void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed);

    const std::optional<FullscreenPlaceholder>& placeholder() const { return placeholder_; }

private:
    friend class FullscreenAd;
    friend class BannerView;
    friend class AdLoader;
    AdmobFormatScript& ScriptOf(Format format) const;
    AdValue ValueOf(const AdmobFormatScript& script) const;
    std::optional<ResponseInfo> InfoOf(const AdmobFormatScript& script, const std::string& unit) const;
    void StartShow(FullscreenAd& ad, std::function<void(const Reward&)> onReward);

    std::map<Format, std::size_t> loads_;
    std::map<Format, std::size_t> shows_;
    std::size_t bannerLoads_ = 0;
    std::size_t nativeLoads_ = 0;
    std::vector<std::weak_ptr<BannerView>> views_;
    std::optional<FullscreenPlaceholder> placeholder_;
    int initializeCalls_ = 0;
    int bannerViewsCreated_ = 0;
};

}  // namespace platform::admob
