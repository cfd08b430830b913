/*
 * Supplies the current time, either a pinned instant or the system clock plus an accumulated
 * offset, and converts between instants and local wall times. The pins and the offset are
 * function-local statics shared by the whole process. Local times have the same type as instants,
 * so callers must keep track of which kind they hold.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace platform {
namespace {

std::optional<Clock::TimePoint>& Pinned() {
    static std::optional<Clock::TimePoint> pinned;
    return pinned;
}

std::chrono::system_clock::duration& Offset() {
    static std::chrono::system_clock::duration offset{};
    return offset;
}

std::optional<std::chrono::minutes>& PinnedOffset() {
    static std::optional<std::chrono::minutes> offset;
    return offset;
}

}  // namespace

// A pinned time ignores Offset(), which counts again once Set(nullopt) removes the pin.
Clock::TimePoint Clock::Now() { return Pinned() ? *Pinned() : std::chrono::system_clock::now() + Offset(); }

void Clock::Set(std::optional<TimePoint> now) { Pinned() = now; }

// Leaves the clock pinned even if it was running before; Skip keeps a running clock running.
void Clock::Advance(std::chrono::system_clock::duration by) { Pinned() = Now() + by; }

void Clock::Skip(std::chrono::system_clock::duration by) {
    if (Pinned()) *Pinned() += by;
    else Offset() += by;
}

void Clock::SetZoneOffset(std::optional<std::chrono::minutes> offset) { PinnedOffset() = offset; }

std::chrono::minutes Clock::ZoneOffset(TimePoint at) {
    if (PinnedOffset()) return *PinnedOffset();
    const std::time_t tt = std::chrono::system_clock::to_time_t(at);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(tm.tm_gmtoff));
}

Clock::TimePoint Clock::ToLocal(TimePoint at) { return at + ZoneOffset(at); }

Clock::TimePoint Clock::FromLocal(TimePoint local) {
    // The offset at the instant itself; near a zone change the first guess is refined once.
    const TimePoint guess = local - ZoneOffset(local);
    // Say the zone goes from +60 to +120 minutes at 01:00 UTC. Local 01:30 is first read with
    // +120, giving 23:30; the offset there is +60, so the result is 00:30 UTC.
    return local - ZoneOffset(guess);
}

std::optional<Clock::TimePoint> Clock::ParseLocal(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    const std::string t(text);
    // The first %n stores the length up to the minutes, the second overwrites it if seconds were
    // read. "2026-01-31T23:10" gives n 5 and used 16; a trailing colon makes the size 17, so the
    // text is rejected.
    const int n = std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d%n:%2d%n", &y, &mo, &d, &h, &mi, &used, &s, &used);
    if (n < 5 || static_cast<std::size_t>(used) != t.size()) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return TimePoint(sys_days{date} + hours{h} + minutes{mi} + seconds{s});
}

std::string Clock::FormatLocal(TimePoint local) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so times before 1970 also get the right day and a
    // non-negative time of day.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{floor<seconds>(local - day)};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return out;
}

}  // namespace platform
