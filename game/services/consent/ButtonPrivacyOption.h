#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace Mirq::GoogleMobileAds {

// Reopens the consent choices (the privacy-options form).
class ButtonPrivacyOption : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _btn;

    void Awake() override;
};

}  // namespace Mirq::GoogleMobileAds
