/*
 * Declares a wrapper around one banner view, whose owner sets the ad unit and the callbacks and
 * then loads, shows, hides or destroys it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "platform/AdmobSdk.h"

// One AdMob banner view (the collapsible banner or the medium rectangle) and its events.
class AdmobBannerLoader : public engine::Behaviour {
public:
    std::string _bannerAdUnitId;
    // Set the callbacks before loading; an empty one is skipped when its event arrives.
    std::function<void()> OnLoadSuccess;
    std::function<void()> OnLoadFail;
    std::function<void()> OnContentOpen;
    std::function<void()> OnContentClosed;

    void OnDestroy() override;

    // Takes effect with the next view created; a held view keeps the unit it was made with.
    void SetID(const std::string& id) { _bannerAdUnitId = id; }
    void CreateBannerView(platform::admob::AdSize size, platform::AdPosition position);
    void LoadBanner(platform::admob::AdSize size, platform::AdPosition position, bool collapsible);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsCollapsible() const;
    bool HasView() const { return static_cast<bool>(_bannerView); }

private:
    std::shared_ptr<platform::admob::BannerView> _bannerView;
};
