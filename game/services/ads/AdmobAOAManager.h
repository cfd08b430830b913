/*
 * Declares the holder of one app-open ad, reached through I(), which loads, shows and replaces the
 * ad and hides its expiry behind IsReadyToShow.
 */
#pragma once

#include <chrono>
#include <memory>

#include "engine/core/Core.h"
#include "platform/AdmobSdk.h"

// Holds and refreshes the one AdMob app-open ad; when it may show is the facade's call.
class AdmobAOAManager : public engine::Behaviour {
public:
    static AdmobAOAManager* I() { return instance_.get(); }
    static constexpr std::chrono::hours TIMEOUT{4};

    void Awake() override;
    void OnDestroy() override;

    void LoadAd();
    bool IsReadyToShow() const;
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;

private:
    void Subscribe(const std::shared_ptr<platform::admob::FullscreenAd>& ad);
    bool IsExpired() const;

    // Meaningful only while _appOpenAd is set; the load callback writes both together.
    std::chrono::system_clock::time_point _expireTime;
    std::shared_ptr<platform::admob::FullscreenAd> _appOpenAd;
    // Failed loads in a row; a successful load resets it to 0.
    int _retryAttempt = 0;
    bool _loading = false;
    bool _showing = false;

    static inline engine::Ref<AdmobAOAManager> instance_;
};
