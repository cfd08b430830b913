#include "platform/Clock.h"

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

}  // namespace

Clock::TimePoint Clock::Now() { return Pinned() ? *Pinned() : std::chrono::system_clock::now() + Offset(); }

void Clock::Set(std::optional<TimePoint> now) { Pinned() = now; }

void Clock::Advance(std::chrono::system_clock::duration by) { Pinned() = Now() + by; }

void Clock::Skip(std::chrono::system_clock::duration by) {
    if (Pinned()) *Pinned() += by;
    else Offset() += by;
}

}  // namespace platform
