#pragma once

// The AdMob app-open ad as the ad facade asks for it. The present one never has an ad; the app-open
// ads replace it when they are built.
class AppOpenBackend {
public:
    virtual ~AppOpenBackend() = default;
    virtual bool IsReadyToShow() { return false; }
    virtual void ShowAd();
};
