#include "game/core/utils/ClockText.h"

#include <cmath>

namespace ClockText {

std::string SecondsAndHundredths(float remaining) {
    if (!(remaining > 0.f)) return "00:00";
    // In hundredths at once, so 44.98 reads 44:98 and not 44:97.
    const long hundredths = static_cast<long>(std::floor(remaining * 100.f));
    return std::to_string(hundredths / 100) + ":" + std::to_string(hundredths % 100);
}

}  // namespace ClockText
