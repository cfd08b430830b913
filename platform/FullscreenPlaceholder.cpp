#include "platform/FullscreenPlaceholder.h"

#include <algorithm>
#include <cmath>

namespace platform {

double FullscreenPlaceholder::SecondsLeft(double now) const { return std::max(0.0, startedAt + seconds - now); }

int FullscreenPlaceholder::Countdown(double now) const {
    return static_cast<int>(std::ceil(SecondsLeft(now) - 1e-9));
}

std::string FullscreenPlaceholder::Caption(double now) const {
    return (format == "REWARDED" ? std::string("Rewarded ad") : std::string("Interstitial ad")) + " - " +
           std::to_string(Countdown(now));
}

}  // namespace platform
