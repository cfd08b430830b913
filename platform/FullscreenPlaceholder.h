#pragma once

#include <string>

namespace platform {

// What the desktop shows in place of a full-screen ad: its format and a countdown to its end.
struct FullscreenPlaceholder {
    std::string format;  // "INTER", "REWARDED", "APP_OPEN", "NATIVE", or a form: "CONSENT", "PRIVACY"
    double startedAt = 0;  // device seconds
    double seconds = 0;    // until it closes

    double SecondsLeft(double now) const;
    // Whole seconds shown on the countdown.
    int Countdown(double now) const;
    std::string Caption(double now) const;
};

}  // namespace platform
