#pragma once

#include <string>

// The countdown label of the timed mini-games.
namespace ClockText {

// "{seconds}:{hundredths}", both rounded down and without leading zeros; "00:00" once run out.
std::string SecondsAndHundredths(float remaining);

}  // namespace ClockText
