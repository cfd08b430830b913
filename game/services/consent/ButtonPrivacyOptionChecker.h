#pragma once

#include "engine/core/Core.h"
#include "game/services/consent/ButtonPrivacyOption.h"

namespace Mirq::GoogleMobileAds {

// Shows the privacy button only while the platform says the user must be offered it.
class ButtonPrivacyOptionChecker : public engine::Behaviour {
public:
    engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    engine::Event<> _onButtonStatusOn;
    engine::Event<> _onButtonStatusOff;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatus();
};

}  // namespace Mirq::GoogleMobileAds
