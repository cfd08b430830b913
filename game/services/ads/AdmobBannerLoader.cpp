/*
 * Wraps one SDK banner view: LoadBanner creates it when none is held, requests an ad and leaves it
 * hidden until ShowBanner. Events from the view are logged, and load and full-screen events are
 * passed on through the owner's optional callbacks, while paid events go to AdmobManager for
 * revenue logging. DestroyBanner drops the view, after which showing and hiding do nothing until
 * the next load.
 */
#include "game/services/ads/AdmobBannerLoader.h"

#include "engine/core/Log.h"
#include "game/services/ads/AdmobManager.h"

using namespace platform::admob;

void AdmobBannerLoader::OnDestroy() {
    DestroyBanner();
}

void AdmobBannerLoader::CreateBannerView(AdSize size, platform::AdPosition position) {
    engine::Log::Info("Creating banner view : ", _bannerAdUnitId);
    if (_bannerView) DestroyBanner();
    _bannerView = AdmobSdk::Get().CreateBannerView(_bannerAdUnitId, size, position);
    BannerView& view = *_bannerView;
    view.OnBannerAdLoaded.Add(this, [this] {
        const auto info = _bannerView ? _bannerView->GetResponseInfo() : std::nullopt;
        engine::Log::Info("Banner view loaded an ad with response : ",
                          info ? info->ToString() : std::string("null"));
        if (OnLoadSuccess) OnLoadSuccess();
    });
    view.OnBannerAdLoadFailed.Add(this, [this](const AdError& error) {
        engine::Log::Error("Banner view failed to load an ad with error : ", error.GetMessage());
        // Calling an empty std::function throws, hence the test. AdmobManager::Init, for one, sets
        // only OnLoadSuccess on the medium-rectangle loader.
        if (OnLoadFail) OnLoadFail();
    });
    view.OnAdPaid.Add(this, [this](const AdValue& value) {
        engine::Log::Info("Banner view paid ", value.Value, " ", value.CurrencyCode, ".");
        AdmobManager::LogAdRevenueAdmob(value, _bannerView ? _bannerView->GetResponseInfo() : std::nullopt);
    });
    view.OnAdImpressionRecorded.Add(this, [] { engine::Log::Info("Banner view recorded an impression."); });
    view.OnAdClicked.Add(this, [] { engine::Log::Info("Banner view was clicked."); });
    view.OnAdFullScreenContentOpened.Add(this, [this] {
        engine::Log::Info("Banner view full screen content opened.");
        if (OnContentOpen) OnContentOpen();
    });
    view.OnAdFullScreenContentClosed.Add(this, [this] {
        engine::Log::Info("Banner view full screen content closed.");
        if (OnContentClosed) OnContentClosed();
    });
    engine::Log::Info("Banner view created.");
}

void AdmobBannerLoader::LoadBanner(AdSize size, platform::AdPosition position, bool collapsible) {
    // An empty unit never reaches the SDK.
    if (_bannerAdUnitId.empty()) {
        engine::Log::Warning("AdmobBannerLoader: no ad unit; the banner view is off");
        return;
    }
    // Size and position count only when a view is created. A held view keeps its own, so a caller
    // that wants another position must call DestroyBanner first, as AdmobManager::ShowMREC does.
    if (!_bannerView) CreateBannerView(size, position);
    AdRequest request;
    if (collapsible) request.Extras["collapsible"] = "bottom";
    engine::Log::Info("Loading banner ad.");
    _bannerView->LoadAd(request);
    // Hidden after every request, even when a reused view was on screen, so the caller must call
    // ShowBanner again to keep it visible.
    _bannerView->Hide();
}

void AdmobBannerLoader::ShowBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Showing banner view.");
    _bannerView->Show();
}

void AdmobBannerLoader::HideBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Hiding banner view.");
    _bannerView->Hide();
}

void AdmobBannerLoader::DestroyBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

bool AdmobBannerLoader::IsCollapsible() const {
    return _bannerView && _bannerView->IsCollapsible();
}
