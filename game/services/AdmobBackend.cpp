#include "game/services/AdmobBackend.h"

#include "game/services/AdsManager.h"
#include "platform/Journal.h"

void AdmobBackend::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    platform::Journal::Record("pending", "AdmobManager.ShowInterstitial",
                              {{"placement", placement}, {"ignoreCapping", ignoreCapping}, {"available", false}});
    if (AdsManager* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(true);
    if (actionDone) actionDone();
}

void AdmobBackend::ShowRewarded(std::function<void()>, const std::string& placement) {
    platform::Journal::Record("pending", "AdmobManager.ShowRewarded", {{"placement", placement}, {"available", false}});
    // No ad came on screen, so a return to the app may show an app-open ad again.
    if (AdsManager* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(true);
}
