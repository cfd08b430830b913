#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's wall clock (dates of play, fetch times, notification fire times). Tests pin it, and
// may pin the zone offset too; otherwise the system's zone applies.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // A pinned time, or nullopt for the system clock.
    static void Set(std::optional<TimePoint> now);
    static void Advance(std::chrono::system_clock::duration by);
    // Moves the clock on by `by`, pinned or not (time spent away that the process did not live through).
    static void Skip(std::chrono::system_clock::duration by);

    // Local wall times are kept as time points whose UTC fields read the local date and time.
    static void SetZoneOffset(std::optional<std::chrono::minutes> offset);
    static std::chrono::minutes ZoneOffset(TimePoint at);
    static TimePoint ToLocal(TimePoint at);
    static TimePoint FromLocal(TimePoint local);
    static TimePoint LocalNow() { return ToLocal(Now()); }
    // Pins the clock at a local date and time.
    static void SetLocal(TimePoint local) { Set(FromLocal(local)); }
    // "2026-01-31T23:10:00" (seconds optional); nullopt when it is not one.
    static std::optional<TimePoint> ParseLocal(std::string_view text);
    static std::string FormatLocal(TimePoint local);
};

}  // namespace platform
