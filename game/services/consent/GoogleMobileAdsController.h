#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/services/consent/GoogleMobileAdsConsentController.h"

namespace Mirq::GoogleMobileAds {

// Brings consent up to date, then starts the ad SDKs, MAX first and AdMob second, once; game time is
// held until then, 30 real seconds at most.
class GoogleMobileAdsController : public engine::Behaviour {
public:
    static constexpr double kResumeFallbackSeconds = 30;

    static GoogleMobileAdsController* Instance() { return instance_.get(); }
    // Given to AdMob and the user-messaging platform; from the settings file.
    static inline std::vector<std::string> TestDeviceIds;

    engine::Ref<GoogleMobileAdsConsentController> _consentController;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitializeGoogleMobileAds();
    void OpenPrivacyOptions();
    void OpenAdInspector();

    // Nullopt: AdMob's start not begun (or failed); false: started, waiting; true: AdMob is ready.
    std::optional<bool> IsInitialized() const { return _isInitialized; }
    bool IsDidResumeGame() const { return _isDidResumeGame; }

private:
    void ResumeGame();

    bool _isDidResumeGame = false;
    bool _wasActivated = false;
    std::optional<bool> _isInitialized;

    static inline engine::Ref<GoogleMobileAdsController> instance_;
};

}  // namespace Mirq::GoogleMobileAds
