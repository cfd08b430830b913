#pragma once

#include "game/services/ServiceSettings.h"

namespace fifteen::testing {

// The services' settings for the shell's tests: an app and the MAX units the stand-ins serve.
inline ServiceSettings StandInServiceSettings() {
    ServiceSettings s;
    s.appIdentifier = "com.example.fifteen";
    s.maxInterstitialUnit = "unit-inter";
    s.maxRewardedUnit = "unit-reward";
    s.maxBannerUnit = "unit-banner";
    return s;
}

}  // namespace fifteen::testing
