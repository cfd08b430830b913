/*
 * Works out, from the current time passed in, how long the placeholder still has to run and which
 * text it shows; nothing is stored between calls.
 */
#include "platform/FullscreenPlaceholder.h"

#include <algorithm>
#include <cmath>

namespace platform {

double FullscreenPlaceholder::SecondsLeft(double now) const { return std::max(0.0, startedAt + seconds - now); }

int FullscreenPlaceholder::Countdown(double now) const {
    // Rounds up, so 4.2 seconds left shows 5. Taking off 1e-9 first keeps rounding noise such as
    // 5.0000000001 from showing 6.
    return static_cast<int>(std::ceil(SecondsLeft(now) - 1e-9));
}

std::string FullscreenPlaceholder::Caption(double now) const {
    if (format == "CONSENT")
        return "We value your privacy\n\nThis app and its partners use data to show you ads.\nConsent  |  Manage options";
    if (format == "PRIVACY") return "Privacy options\n\nChange how your data is used for ads.\nSave and close";
    const char* name = format == "REWARDED" ? "Rewarded ad"
                       : format == "APP_OPEN" ? "App open ad"
                       : format == "NATIVE"   ? "Native ad"
                                              : "Interstitial ad";
    return std::string(name) + " - " + std::to_string(Countdown(now));
}

}  // namespace platform
