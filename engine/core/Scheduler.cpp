#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Accumulated frame times fall a hair short of round numbers; a wait of 1 s must end on the 60th frame.
constexpr double kTimeEpsilon = 1e-6;

std::string OwnerName(ObjectId owner) {
    if (auto* c = dynamic_cast<Component*>(ObjectRegistry::Resolve(owner))) return c->name();
    return "<no owner>";
}

template <class F>
bool Guarded(ObjectId owner, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(what, " on '", OwnerName(owner), "' failed: ", e.what());
    } catch (...) {
        Log::Error(what, " on '", OwnerName(owner), "' failed: unknown exception");
    }
    return false;
}

}  // namespace

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(const Object* owner, Routine routine, bool stopsOnDeactivate) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->root = h;
    s->leaf = h;
    s->owner = owner ? owner->id() : ObjectId{};
    s->stopsOnDeactivate = stopsOnDeactivate;
    h.promise().state = s.get();
    routines_.push_back(s);
    Resume(*s);
    return RoutineHandle(s);
}

void Scheduler::Resume(RoutineState& s) {
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (s.root.done()) {
        if (auto err = s.root.promise().error) {
            Guarded(s.owner, "Routine", [&] { std::rethrow_exception(err); });
        }
        Finish(s);
    } else if (s.cancelled) {
        Finish(s);
    }
}

void Scheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    if (s.root) {
        auto root = s.root;
        s.root = {};
        s.leaf = {};
        root.destroy();
    }
    s.condition = nullptr;
    sweepNeeded_ = true;
}

void Scheduler::Stop(const RoutineHandle& handle) {
    auto s = handle.state().lock();
    if (!s || s->finished) return;
    s->cancelled = true;
    if (!s->running) Finish(*s);
}

void Scheduler::StopAllOf(ObjectId owner, bool onlyDeactivatable) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.finished || !(s.owner == owner)) continue;
        if (onlyDeactivatable && !s.stopsOnDeactivate) continue;
        s.cancelled = true;
        if (!s.running) Finish(s);
    }
}

std::size_t Scheduler::RoutineCount() const {
    std::size_t n = 0;
    for (const auto& s : routines_) n += s->finished ? 0 : 1;
    return n;
}

bool Scheduler::OwnerAlive(const RoutineState& s) const {
    return s.owner.IsNull() || ObjectRegistry::Resolve(s.owner) != nullptr;
}

void Scheduler::RunFixedStep() {
    const std::int64_t step = Time::fixedStepCount();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->finished || s->running || s->wait != WaitKind::FixedStep) continue;
        if (!OwnerAlive(*s)) {
            Finish(*s);
            continue;
        }
        if (step >= s->notBeforeFixedStep) Resume(*s);
    }
    Sweep();
}

void Scheduler::RunAfterUpdate() {
    const std::int64_t frame = Time::frameCount();
    const double t = Time::timeAsDouble();
    const double rt = Time::unscaledTimeAsDouble();
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->finished || s->running) continue;
        if (!OwnerAlive(*s)) {
            Finish(*s);
            continue;
        }
        if (frame < s->notBeforeFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds: ready = t + kTimeEpsilon >= s->until; break;
            case WaitKind::RealSeconds: ready = rt + kTimeEpsilon >= s->until; break;
            case WaitKind::Until:
            case WaitKind::While: {
                bool holds = false;
                if (!Guarded(s->owner, "Routine condition", [&] { holds = s->condition(); })) {
                    Finish(*s);
                    continue;
                }
                ready = s->wait == WaitKind::Until ? holds : !holds;
                break;
            }
            default: break;
        }
        if (ready) Resume(*s);
    }

    runningCalls_ = true;
    for (auto& c : calls_) {
        if (c.done) continue;
        if (c.hasOwner && !ObjectRegistry::Resolve(c.owner)) {
            c.done = true;
            continue;
        }
        if (frame < c.notBeforeFrame) continue;
        const double now = c.realtime ? rt : t;
        if (now + kTimeEpsilon < c.due) continue;
        std::function<void()> fn = c.fn;
        if (c.repeat > 0)
            c.due += c.repeat;
        else
            c.done = true;
        Guarded(c.owner, "Delayed call", fn);
    }
    runningCalls_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.done; });
    for (auto& c : newCalls_) calls_.push_back(std::move(c));
    newCalls_.clear();
    Sweep();
}

void Scheduler::RunEndOfFrame() {
    const std::int64_t frame = Time::frameCount();
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->finished || s->running || s->wait != WaitKind::EndOfFrame) continue;
        if (!OwnerAlive(*s)) {
            Finish(*s);
            continue;
        }
        if (frame >= s->notBeforeFrame) Resume(*s);
    }
    Sweep();
}

void Scheduler::Sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

Scheduler::CallId Scheduler::Invoke(const Object* owner, double delay, std::function<void()> fn, bool realtime,
                                    double repeat) {
    const CallId id = nextCallId_++;
    const double now = realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    Call c{id,     owner ? owner->id() : ObjectId{}, owner != nullptr, now + std::max(0.0, delay), repeat,
           realtime, Time::frameCount() + 1,          std::move(fn)};
    if (runningCalls_)
        newCalls_.push_back(std::move(c));
    else
        calls_.push_back(std::move(c));
    return id;
}

void Scheduler::CancelInvoke(CallId id) {
    for (auto* list : {&calls_, &newCalls_})
        for (auto& c : *list)
            if (c.id == id) c.done = true;
    if (!runningCalls_) std::erase_if(calls_, [](const Call& c) { return c.done; });
}

void Scheduler::CancelInvokesOf(ObjectId owner) {
    for (auto* list : {&calls_, &newCalls_})
        for (auto& c : *list)
            if (c.hasOwner && c.owner == owner) c.done = true;
    if (!runningCalls_) std::erase_if(calls_, [](const Call& c) { return c.done; });
}

bool Scheduler::IsInvoking(ObjectId owner) const {
    for (const auto* list : {&calls_, &newCalls_})
        for (const auto& c : *list)
            if (!c.done && c.hasOwner && c.owner == owner) return true;
    return false;
}

std::size_t Scheduler::PendingCallCount() const {
    std::size_t n = 0;
    for (const auto* list : {&calls_, &newCalls_})
        for (const auto& c : *list) n += c.done ? 0 : 1;
    return n;
}

void Scheduler::Clear() {
    for (auto& s : routines_) {
        s->cancelled = true;
        if (!s->running) Finish(*s);
    }
    routines_.clear();
    calls_.clear();
    newCalls_.clear();
    sweepNeeded_ = false;
}

}  // namespace engine
