/*
 * Connects the core flow's hooks to the service components without the core knowing their classes.
 * Install hands ServiceHooks one bridge per hook, and each bridge forwards a call to the component
 * that is current at that moment. The bridges keep no pointer of their own, so they can be
 * installed before the components exist and outlive them.
 */
#include "game/services/ServiceHooksInstaller.h"

#include <memory>

#include "game/core/ServiceHooks.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/ads/MrecBannerController.h"
#include "platform/Journal.h"

namespace {

// Without an AdsManager the calls do nothing, so the game flow runs on without ads.
class AdsBridge : public AdsHook {
public:
    void ShowAOA(bool isFirstTime) override {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowAOA(isFirstTime);
    }
    void HideMRec() override {
        if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
    }
};

class AnalyticsBridge : public AnalyticsHook {
public:
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(eventName, paramName, paramValue);
    }
};

// A nullopt can mean that the component is absent, that the key is missing or that it has another
// type, so callers need a default of their own for all three.
class RemoteBridge : public RemoteHook {
public:
    std::optional<bool> GetBool(std::string_view key) override {
        const auto* remote = RemoteConfigControl::Instance();
        return remote ? remote->GetBool(key) : std::nullopt;
    }
    std::optional<std::string> GetString(std::string_view key) override {
        const auto* remote = RemoteConfigControl::Instance();
        return remote ? remote->GetString(key) : std::nullopt;
    }
};

class BottomZoneBridge : public BannerHook {
public:
    void ShowBanner() override {
        if (MrecBannerController* zone = MrecBannerController::I()) zone->ShowBanner();
    }
    void ShowSmallBanner() override {
        if (MrecBannerController* zone = MrecBannerController::I()) zone->ShowSmallBanner();
    }
    void HideBanner() override {
        if (MrecBannerController* zone = MrecBannerController::I()) zone->HideBanner();
    }
    // With no controller, 0 is reported as the covered part.
    float PlayCoveredTop() override {
        const MrecBannerController* zone = MrecBannerController::I();
        return zone ? zone->PlayCoveredTop() : 0.f;
    }
};

}  // namespace

void ServiceHooksInstaller::Install() {
    ServiceHooks::SetAds(std::make_shared<AdsBridge>());
    ServiceHooks::SetAnalytics(std::make_shared<AnalyticsBridge>());
    ServiceHooks::SetRemote(std::make_shared<RemoteBridge>());
    ServiceHooks::SetBanner(std::make_shared<BottomZoneBridge>());
}

// Clears the same four hooks that Install sets; a hook added to one needs its line in the other.
void ServiceHooksInstaller::Uninstall() {
    ServiceHooks::SetAds(nullptr);
    ServiceHooks::SetAnalytics(nullptr);
    ServiceHooks::SetRemote(nullptr);
    ServiceHooks::SetBanner(nullptr);
}
