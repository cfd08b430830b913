#include "platform/Clock.h"

namespace platform {
namespace {

std::optional<Clock::TimePoint>& Pinned() {
    static std::optional<Clock::TimePoint> pinned;
    return pinned;
}

}  // namespace

Clock::TimePoint Clock::Now() { return Pinned() ? *Pinned() : std::chrono::system_clock::now(); }

void Clock::Set(std::optional<TimePoint> now) { Pinned() = now; }

void Clock::Advance(std::chrono::system_clock::duration by) { Pinned() = Now() + by; }

}  // namespace platform
