/*
 * Pauses and resumes the engine for covers that may overlap, counting their depth in a state held
 * as an engine service. The first Pause notes device and wall time; the last Resume compares both
 * and moves the wall clock forward if it fell behind.
 */
#include "platform/Lifecycle.h"

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/Clock.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

struct State {
    int depth = 0;  // nested covers (an ad over a trip) resume once, at the last
    double deviceAt = 0;
    Clock::TimePoint wallAt;
};

State& Current() {
    return engine::Engine::Get().Service<State>();
}

}  // namespace

void Lifecycle::Start() {
    for (const auto& trip : Scenario::Current().lifecycle.background) {
        const double seconds = trip.seconds;
        Dispatcher::Get().Post(trip.at, [seconds] {
            Pause("background");
            // Queued from inside the pause, so a trip's Resume cannot come before its Pause.
            Dispatcher::Get().Post(seconds, [] { Resume("background"); });
        });
    }
}

void Lifecycle::Pause(std::string_view reason) {
    State& s = Current();
    Journal::Record("app", "Pause", {{"reason", reason}});
    if (s.depth++ > 0) return;
    s.deviceAt = engine::Time::realtimeSinceStartup();
    s.wallAt = Clock::Now();
    if (auto* engine = engine::Engine::TryGet()) engine->SetPaused(true);
}

void Lifecycle::Resume(std::string_view reason) {
    State& s = Current();
    // A Resume without a matching Pause is dropped before it is journaled, so the depth stays at
    // zero or above.
    if (s.depth == 0) return;
    Journal::Record("app", "Resume", {{"reason", reason}});
    if (--s.depth > 0) return;
    using namespace std::chrono;
    const auto away = duration<double>(engine::Time::realtimeSinceStartup() - s.deviceAt);
    const auto wall = Clock::Now() - s.wallAt;
    // With 30 device seconds away and 2 on the wall clock, 28 are skipped. A wall clock that kept
    // up is left alone, so it is not turned back.
    if (away > wall) Clock::Skip(duration_cast<system_clock::duration>(away - wall));
    if (auto* engine = engine::Engine::TryGet()) engine->SetPaused(false);
}

bool Lifecycle::IsPaused() {
    return Current().depth > 0;
}

}  // namespace platform
