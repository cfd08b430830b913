#pragma once

#include <string>

// The countdown label of the timed mini-games.
namespace ClockText {

// "{seconds}:{hundredths}", both rounded down and without leading zeros; "00:00" once run out.
std::string SecondsAndHundredths(float remaining);

// "{minutes}:{seconds}", both rounded down and at least two digits; 65.7 reads 01:05, below 0 00:00.
std::string MinutesAndSeconds(float seconds);

}  // namespace ClockText
