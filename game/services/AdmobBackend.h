#pragma once

#include <functional>
#include <string>

// The AdMob back-fill as the ad facade calls it. The present one has no ad to give; the AdMob back-end
// replaces it when it is built.
class AdmobBackend {
public:
    virtual ~AdmobBackend() = default;
    // Runs actionDone exactly once, with or without an ad.
    virtual void ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping);
    // Runs callBack only when a reward is earned: never, here.
    virtual void ShowRewarded(std::function<void()> callBack, const std::string& placement);
};
