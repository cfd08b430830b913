#pragma once

// The native full-screen ad plugin as the ad facade calls it. The present one never has an ad; the
// plugin bridges replace it when they are built.
class NativeInterBackend {
public:
    virtual ~NativeInterBackend() = default;
    virtual bool IsAdReady() { return false; }
    virtual void PreloadAd();
    virtual void ShowAd();
};
