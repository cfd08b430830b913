/*
 * Wraps the user-messaging platform: asks for the current consent, shows its form if one is
 * required, and publishes whether the privacy button must be offered. Each platform answer first
 * refreshes that status and raises the change event, then runs the caller's completion. The
 * callbacks hold an engine reference and check it, since an answer can arrive after this object is
 * gone.
 */
#include "game/services/consent/GoogleMobileAdsConsentController.h"

#include "game/services/consent/GoogleMobileAdsController.h"
#include "platform/Ump.h"

namespace Mirq::GoogleMobileAds {
namespace {

std::optional<std::string> MessageOf(const std::optional<platform::FormError>& error) {
    if (!error) return std::nullopt;
    return error->Message;
}

}  // namespace

void GoogleMobileAdsConsentController::Awake() {
    instance_ = this;
}

void GoogleMobileAdsConsentController::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void GoogleMobileAdsConsentController::OnEnable() {
    // Enabling again must not clear a status that a consent answer has set, so the reset and its
    // event belong to the first enabling only.
    if (_wasActivated) return;
    _wasActivated = true;
    _privacyButtonStatus = false;
    OnChangePrivacyButtonStatus.Raise();
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return platform::Ump::Get().CanRequestAds();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButtonStatus() {
    _privacyButtonStatus = platform::Ump::Get().GetPrivacyOptionsRequirementStatus() ==
                           platform::PrivacyOptionsRequirementStatus::Required;
    OnChangePrivacyButtonStatus.Raise();
}

// Two steps: update the consent information, then load the form. An update error or an existing
// permission ends it after the first step. If this object is gone when the update answers, the
// completion does not run.
void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    engine::Log::Info("Gathering consent.");
    platform::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    parameters.DebugGeographyDisabled = true;
    parameters.TestDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds;
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    platform::Ump::Get().Update(
        parameters, [self, onComplete](const std::optional<platform::FormError>& updateError) {
            GoogleMobileAdsConsentController* me = self.get();
            if (!me) return;
            me->UpdatePrivacyButtonStatus();
            if (updateError) {
                if (onComplete) onComplete(updateError->Message);
                return;
            }
            // Ads are already allowed, so the player is not shown a form.
            if (me->CanRequestAds()) {
                if (onComplete) onComplete(std::nullopt);
                return;
            }
            platform::Ump::Get().LoadAndShowConsentFormIfRequired(
                [self, onComplete](const std::optional<platform::FormError>& formError) {
                    // The form may have changed the requirement. Unlike the first step, the
                    // completion runs here even without the controller, because it needs only the
                    // error.
                    if (GoogleMobileAdsConsentController* c = self.get()) c->UpdatePrivacyButtonStatus();
                    if (onComplete) onComplete(MessageOf(formError));
                });
        });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    engine::Log::Info("Showing privacy options form.");
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    platform::Ump::Get().ShowPrivacyOptionsForm(
        [self, onComplete](const std::optional<platform::FormError>& error) {
            if (GoogleMobileAdsConsentController* me = self.get()) me->UpdatePrivacyButtonStatus();
            if (onComplete) onComplete(MessageOf(error));
        });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    platform::Ump::Get().Reset();
    UpdatePrivacyButtonStatus();
}

}  // namespace Mirq::GoogleMobileAds
