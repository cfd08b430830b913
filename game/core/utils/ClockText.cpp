/*
 * Turns seconds into label text, cutting fractions off rather than rounding them.
 */
#include "game/core/utils/ClockText.h"

#include <cmath>
#include <cstdio>

namespace ClockText {

std::string SecondsAndHundredths(float remaining) {
    // Written as a negated test so that NaN also gives 00:00.
    if (!(remaining > 0.f)) return "00:00";
    // In hundredths at once, so 44.98 reads 44:98 and not 44:97.
    const long hundredths = static_cast<long>(std::floor(remaining * 100.f));
    // 3.0625 seconds makes 306 hundredths and reads 3:6.
    return std::to_string(hundredths / 100) + ":" + std::to_string(hundredths % 100);
}

std::string MinutesAndSeconds(float seconds) {
    const long whole = seconds > 0.f ? static_cast<long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace ClockText
