/*
 * Passes ad requests to AdsManager when it has an instance and settles them on the spot when it
 * has none: the interstitial's continuation runs, the reward does not.
 */
#include "game/shell/ads/ShellAds.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

void ShellAds::Interstitial(const std::string& placement, std::function<void()> done) {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowInterstitial(std::move(done), placement);
        return;
    }
    engine::Log::Warning("Ads: no ad facade for the interstitial \"", placement, "\"; going on without it");
    // Runs before Interstitial returns, so a caller must have its state ready before the call. An
    // empty callback is allowed.
    if (done) done();
}

void ShellAds::Rewarded(const std::string& placement, std::function<void()> onReward) {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewarded(std::move(onReward), placement);
        return;
    }
    engine::Log::Warning("Ads: no ad facade for the rewarded ad \"", placement, "\"; no reward");
}

bool ShellAds::IsAdOnScreen() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsShowingFullscreenAd();
}
