/*
 * Makes the button on this object open the privacy-options form; the ads controller is looked up
 * at each click, so a click without one does nothing.
 */
#include "game/services/consent/ButtonPrivacyOption.h"

#include "game/services/consent/GoogleMobileAdsController.h"

namespace Mirq::GoogleMobileAds {

void ButtonPrivacyOption::Awake() {
    _btn = GetComponent<engine::Button>();
    if (engine::Button* button = _btn.get()) {
        button->onClick.Add(this, [] {
            if (GoogleMobileAdsController* controller = GoogleMobileAdsController::Instance())
                controller->OpenPrivacyOptions();
        });
    }
}

}  // namespace Mirq::GoogleMobileAds
