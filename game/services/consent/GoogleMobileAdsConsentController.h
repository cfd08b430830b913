#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Core.h"

namespace Mirq::GoogleMobileAds {

// The user's consent through the user-messaging platform, and the privacy-options form.
class GoogleMobileAdsConsentController : public engine::Behaviour {
public:
    // Runs with the error's message, or nullopt on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    static GoogleMobileAdsConsentController* Instance() { return instance_.get(); }
    static inline engine::Event<> OnChangePrivacyButtonStatus;

    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }
    bool CanRequestAds() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();

private:
    void UpdatePrivacyButtonStatus();

    bool _privacyButtonStatus = false;
    bool _wasActivated = false;

    static inline engine::Ref<GoogleMobileAdsConsentController> instance_;
};

}  // namespace Mirq::GoogleMobileAds
