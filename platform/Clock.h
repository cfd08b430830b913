#pragma once

#include <chrono>
#include <optional>

namespace platform {

// The device's wall clock (dates of play, fetch times). Tests pin it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // A pinned time, or nullopt for the system clock.
    static void Set(std::optional<TimePoint> now);
    static void Advance(std::chrono::system_clock::duration by);
    // Moves the clock on by `by`, pinned or not (time spent away that the process did not live through).
    static void Skip(std::chrono::system_clock::duration by);
};

}  // namespace platform
