#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "platform/FullscreenPlaceholder.h"
#include "platform/Scenario.h"

namespace platform {

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC"
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The ad mediation SDK: start, user id, interstitial, rewarded, banner and medium rectangle per ad unit.
// Fill, failures, durations and callback orders come from the scenario; callbacks come later through the
// dispatcher. A full-screen ad is a placeholder that counts down and pauses the app around it.
class MaxSdk {
public:
    using AdEvent = engine::Event<const std::string&, const AdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const ErrorInfo&>;

    struct FullscreenCallbacks {
        AdEvent loaded;
        ErrorEvent loadFailed;
        AdEvent displayed;
        engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
        AdEvent clicked;
        AdEvent hidden;
        AdEvent revenuePaid;
        engine::Event<const std::string&, const Reward&, const AdInfo&> receivedReward;
    };
    struct ViewCallbacks {
        AdEvent loaded;
        ErrorEvent loadFailed;
        AdEvent clicked;
        AdEvent revenuePaid;
        AdEvent expanded;
        AdEvent collapsed;
    };

    static MaxSdk& Get();

    engine::Event<> sdkInitialized;
    FullscreenCallbacks interstitial;
    FullscreenCallbacks rewarded;
    ViewCallbacks banner;
    ViewCallbacks mrec;

    void SetUserId(std::string_view id);
    // Completes later; without a network it does not complete and may be asked again.
    void InitializeSdk();
    bool IsInitialized() const { return initialised_; }
    float GetScreenDensity() const;

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    // The placement is the game's name for the occasion, as the SDK takes it; the scenario may script
    // shows per placement.
    void ShowInterstitial(const std::string& unit, const std::string& placement = {});
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement = {});

    void CreateBanner(const std::string& unit, AdPosition position);
    void SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value);
    void SetBannerWidth(const std::string& unit, float width);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void UpdateBannerPosition(const std::string& unit, AdPosition position);

    void CreateMRec(const std::string& unit, AdPosition position);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    void UpdateMRecPosition(const std::string& unit, AdPosition position);
    // Density-independent units from the top-left corner.
    void UpdateMRecPosition(const std::string& unit, float x, float y);

    // The full-screen ad on screen, if any.
    const std::optional<FullscreenPlaceholder>& placeholder() const { return placeholder_; }
    bool IsViewShowing(const std::string& unit) const;
    // The banner and medium rectangle on screen, for the desktop drawing.
    struct ViewState {
        std::string unit;
        bool mrec = false;
        bool ready = false;
        AdPosition position = AdPosition::BottomCenter;
        std::optional<std::pair<float, float>> dp;  // from the top-left corner, when placed by coordinates
    };
    std::vector<ViewState> VisibleViews() const;

private:
    enum class Kind { Interstitial, Rewarded, Banner, MRec };
    struct Unit {
        Kind kind = Kind::Interstitial;
        bool ready = false;
        bool loading = false;
        bool visible = false;
        AdPosition position = AdPosition::BottomCenter;
        std::optional<std::pair<float, float>> dp;
    };

    static const char* FormatName(Kind kind);
    static const char* KindName(Kind kind);
    MaxFormatScript& ScriptOf(Kind kind) const;
    AdInfo InfoOf(const std::string& unit, Kind kind) const;
    void Load(Kind kind, const std::string& unit);
    void Show(Kind kind, const std::string& unit, const std::string& placement);
    // The scripted show for this call: the placement's next entry, else the format's, else its default.
    ShowScript NextShow(Kind kind, const std::string& placement);
    void CreateView(Kind kind, const std::string& unit, AdPosition position);
    void ShowView(Kind kind, const std::string& unit);
    void HideView(Kind kind, const std::string& unit);
    FullscreenCallbacks& Fullscreen(Kind kind) { return kind == Kind::Rewarded ? rewarded : interstitial; }
    ViewCallbacks& View(Kind kind) { return kind == Kind::MRec ? mrec : banner; }

    std::map<std::string, Unit, std::less<>> units_;
    std::map<Kind, std::size_t> loads_;
    std::map<Kind, std::size_t> shows_;
    std::map<std::pair<Kind, std::string>, std::size_t> placementShows_;
    bool displayPending_ = false;  // shown, but not on screen yet
    std::optional<FullscreenPlaceholder> placeholder_;
    bool initialised_ = false;
    bool initialising_ = false;
    bool warnedNoPump_ = false;
};

}  // namespace platform
