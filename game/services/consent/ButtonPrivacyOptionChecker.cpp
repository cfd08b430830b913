/*
 * Keeps the privacy button's visibility in step with the consent controller's status, read once on
 * waking and again at each change event while this component is enabled.
 */
#include "game/services/consent/ButtonPrivacyOptionChecker.h"

#include "game/services/consent/GoogleMobileAdsConsentController.h"

namespace Mirq::GoogleMobileAds {

void ButtonPrivacyOptionChecker::Awake() {
    UpdateStatus();
}

void ButtonPrivacyOptionChecker::OnEnable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Add(
        this, &ButtonPrivacyOptionChecker::UpdateStatus);
}

void ButtonPrivacyOptionChecker::OnDisable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Remove(
        this, &ButtonPrivacyOptionChecker::UpdateStatus);
}

// A missing consent controller counts as off. One of the two events is raised on every call, even
// when the status is the same as before.
void ButtonPrivacyOptionChecker::UpdateStatus() {
    const GoogleMobileAdsConsentController* consent = GoogleMobileAdsConsentController::Instance();
    const bool on = consent && consent->PrivacyButtonStatus();
    if (ButtonPrivacyOption* button = _buttonPrivacyOption.get()) button->gameObject()->SetActive(on);
    (on ? _onButtonStatusOn : _onButtonStatusOff).Raise();
}

}  // namespace Mirq::GoogleMobileAds
