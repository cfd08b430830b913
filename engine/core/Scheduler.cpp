/*
 * Drives coroutines and timed callbacks from fixed points in the frame. Start takes over a
 * coroutine, wraps it in a RoutineState and runs it at once to its first wait; later passes over
 * the two lists resume the states whose wait has ended, and Resume then either counts the next
 * wait or finishes the routine. Delayed calls sit in a list of their own under the same owner
 * rule. The passes only mark what has ended and erase it afterwards, so indexes hold while
 * callbacks start and stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

// Accumulated frame times fall a hair short of round numbers; a wait of 1 s must end on the 60th frame.
constexpr double kTimeEpsilon = 1e-6;

// Names the owner as closely as it can: a component goes through Lifecycle, another object is
// logged with its type, and without an object only the label is left.
void LogFailure(ObjectId owner, const char* what, const char* error) {
    Object* o = ObjectRegistry::ResolveAny(owner);
    if (auto* c = dynamic_cast<Component*>(o))
        Lifecycle::LogFailure(*c, what, error);
    else if (o)
        Log::Error(TypeName(typeid(*o)), ".", what, " failed: ", error);
    else
        Log::Error(what, " failed: ", error);
}

// Turns an exception into a log entry and a false result, so one failing callback does not end the
// pass over the others. RunWaits finishes the routine on false; RunCalls ignores it, so a
// repeating call stays scheduled.
template <class F>
bool Guarded(ObjectId owner, const char* what, F&& f) {
    Lifecycle::CallbackScope scope;
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogFailure(owner, what, e.what());
    } catch (...) {
        LogFailure(owner, what, "unknown exception");
    }
    return false;
}

}  // namespace

// Start took the coroutine frames out of their Routine objects, so they have to be destroyed from
// here.
Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(const Object* owner, Routine routine, bool stopsOnDeactivate) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (owner && !owner->IsAlive()) {
        h.destroy();
        LogFailure(owner->id(), stopsOnDeactivate ? "StartCoroutine" : "StartTask", "the owner is destroyed");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->root = h;
    s->leaf = h;
    s->owner = owner ? owner->id() : ObjectId{};
    s->stopsOnDeactivate = stopsOnDeactivate;
    // The promise gets a raw pointer; the shared_ptr in the list keeps the state alive behind it.
    h.promise().state = s.get();
    (stopsOnDeactivate ? routines_ : tasks_).push_back(s);
    // Linked before the first run, so a StopAllOf made by the routine's own body already finds it.
    if (owner) Link(*s, const_cast<Object&>(*owner));
    Resume(*s);
    return RoutineHandle(s);
}

// Puts the state at the head of the owner's intrusive list, so StopAllOf visits the newest first
// and need not search the scheduler's lists.
void Scheduler::Link(RoutineState& s, Object& owner) {
    s.ownerObject = &owner;
    s.ownerPrev = nullptr;
    s.ownerNext = owner.routines_;
    if (s.ownerNext) s.ownerNext->ownerPrev = &s;
    owner.routines_ = &s;
}

void Scheduler::Unlink(RoutineState& s) {
    if (!s.ownerObject) return;
    if (s.ownerPrev)
        s.ownerPrev->ownerNext = s.ownerNext;
    else
        s.ownerObject->routines_ = s.ownerNext;
    if (s.ownerNext) s.ownerNext->ownerPrev = s.ownerPrev;
    s.ownerPrev = s.ownerNext = nullptr;
    s.ownerObject = nullptr;
}

// Tallies waits for a fixed step or the end of the frame, so RunKind can skip its scan when there
// are none. The counted flag pairs each increment with one decrement.
void Scheduler::Count(RoutineState& s) {
    if (s.counted || s.finished) return;
    if (s.wait == WaitKind::FixedStep) ++fixedWaiters_;
    if (s.wait == WaitKind::EndOfFrame) ++endWaiters_;
    s.counted = true;
}

void Scheduler::Uncount(RoutineState& s) {
    if (!s.counted) return;
    if (s.wait == WaitKind::FixedStep) --fixedWaiters_;
    if (s.wait == WaitKind::EndOfFrame) --endWaiters_;
    s.counted = false;
}

void Scheduler::Resume(RoutineState& s) {
    // Never resume into an owner that is gone or going.
    if (!s.owner.IsNull() && !ObjectRegistry::Resolve(s.owner)) {
        Finish(s);
        return;
    }
    // Must come before resuming: the next wait may be of another kind, and the tally has to go
    // down under the old one.
    Uncount(s);
    // While this is set, Cancel only marks the state and the passes skip it, because destroying a
    // coroutine that is executing is undefined behaviour.
    s.running = true;
    {
        Lifecycle::CallbackScope scope;
        s.leaf.resume();
    }
    s.running = false;
    // Tested before cancelled, so an exception is still logged when the routine stopped itself and
    // then threw.
    if (s.root.done()) {
        if (auto err = s.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                LogFailure(s.owner, s.stopsOnDeactivate ? "routine" : "task", e.what());
            } catch (...) {
                LogFailure(s.owner, s.stopsOnDeactivate ? "routine" : "task", "unknown exception");
            }
        }
        Finish(s);
    } else if (s.cancelled) {
        Finish(s);
    } else {
        Count(s);
    }
}

// Ends a routine once. The flags are set and the handles cleared before the frame is destroyed,
// because destructors of its locals may call back into the scheduler and must find this state
// already finished.
void Scheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    s.cancelled = true;
    Uncount(s);
    Unlink(s);
    s.condition = nullptr;
    sweepNeeded_ = true;
    if (s.root) {
        auto root = s.root;
        s.root = {};
        s.leaf = {};
        root.destroy();  // runs the destructors of the routine's locals
    }
}

void Scheduler::Cancel(RoutineState& s) {
    if (s.finished) return;
    s.cancelled = true;
    if (!s.running) Finish(s);
}

// The handle refers weakly to the state, so stopping a routine that was swept long ago does
// nothing.
void Scheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state().lock()) Cancel(*s);
}

void Scheduler::StopAllOf(const Object& owner, bool onlyDeactivatable) {
    if (!owner.routines_) return;
    // Collect first: finishing one may run destructors that stop others of the same owner.
    std::vector<RoutineState*> owned;
    for (RoutineState* s = owner.routines_; s; s = s->ownerNext)
        if (!onlyDeactivatable || s->stopsOnDeactivate) owned.push_back(s);
    for (RoutineState* s : owned) Cancel(*s);
}

void Scheduler::StopAllOf(ObjectId owner, bool onlyDeactivatable) {
    if (Object* o = ObjectRegistry::ResolveAny(owner)) StopAllOf(*o, onlyDeactivatable);
}

// Finish also sets cancelled, so ended states still waiting for a sweep are left out.
std::size_t Scheduler::RoutineCount() const {
    std::size_t n = 0;
    for (const auto* list : {&routines_, &tasks_})
        for (const auto& s : *list) n += s->cancelled ? 0 : 1;
    return n;
}

std::size_t Scheduler::TaskCount() const {
    std::size_t n = 0;
    for (const auto& s : tasks_) n += s->cancelled ? 0 : 1;
    return n;
}

void Scheduler::RunKind(WaitKind kind) {
    const std::size_t waiters = kind == WaitKind::FixedStep ? fixedWaiters_ : endWaiters_;
    if (waiters > 0) {
        const std::int64_t frame = Time::frameCount();
        const std::int64_t step = Time::fixedStepCount();
        for (List* list : {&routines_, &tasks_}) {
            // The size is fixed up front: a routine started by a resumed body has already run to
            // its first wait and is not visited in this pass. The list may reallocate meanwhile,
            // hence the fresh lookup by index.
            const std::size_t n = list->size();
            for (std::size_t i = 0; i < n; ++i) {
                RoutineState* s = (*list)[i].get();
                if (s->finished || s->running || s->wait != kind) continue;
                if (s->cancelled) {
                    Finish(*s);
                    continue;
                }
                const bool ready = kind == WaitKind::FixedStep ? step >= s->notBeforeFixedStep : frame >= s->notBeforeFrame;
                if (ready) Resume(*s);
            }
        }
    }
    if (sweepNeeded_) {
        sweepNeeded_ = false;
        Sweep(routines_);
        Sweep(tasks_);
    }
}

void Scheduler::RunFixedStep() { RunKind(WaitKind::FixedStep); }

void Scheduler::RunEndOfFrame() { RunKind(WaitKind::EndOfFrame); }

// Handles waits by frame, time and condition; the other kinds fall to default and stay put. The
// clocks are read once, so the whole pass compares against the same instant.
void Scheduler::RunWaits(List& list) {
    const std::int64_t frame = Time::frameCount();
    const double t = Time::timeAsDouble();
    const double rt = Time::unscaledTimeAsDouble();
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = list[i].get();
        if (s->finished || s->running) continue;
        if (s->cancelled) {
            Finish(*s);
            continue;
        }
        // Holds back even a wait whose time is already up, and leaves its condition uncalled: with
        // 12 stored, frame 11 skips it.
        if (frame < s->notBeforeFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            // With until at 1.0 and t at 0.9999995 the sum is 1.0000005, so the wait ends on this
            // frame and not the next.
            case WaitKind::Seconds: ready = t + kTimeEpsilon >= s->until; break;
            case WaitKind::RealSeconds: ready = rt + kTimeEpsilon >= s->until; break;
            case WaitKind::Until:
            case WaitKind::While: {
                bool holds = false;
                if (!Guarded(s->owner, "routine condition", [&] { holds = s->condition(); })) {
                    Finish(*s);
                    continue;
                }
                if (s->finished || s->cancelled) continue;  // the condition stopped it
                ready = s->wait == WaitKind::Until ? holds : !holds;
                break;
            }
            default: break;
        }
        if (ready) Resume(*s);
    }
}

void Scheduler::RunCalls() {
    const std::int64_t frame = Time::frameCount();
    const double t = Time::timeAsDouble();
    const double rt = Time::unscaledTimeAsDouble();
    runningCalls_ = true;
    // calls_ does not grow during the pass: calls made meanwhile wait in newCalls_.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.done) continue;
        // hasOwner tells a call made without an owner from one whose owner has gone; only the
        // latter is dropped.
        if (c.hasOwner && !ObjectRegistry::Resolve(c.owner)) {
            c.done = true;
            continue;
        }
        if (frame < c.notBeforeFrame) continue;
        const double now = c.realtime ? rt : t;
        if (now + kTimeEpsilon < c.due) continue;
        // Counted from the due time, so lateness does not add up: due 1.0 with repeat 0.5, run at
        // 1.02, is next due at 1.5. After a long frame it catches up by one run per pass. Updating
        // before the call lets fn cancel itself for good.
        if (c.repeat > 0)
            c.due += c.repeat;
        else
            c.done = true;
        Guarded(c.owner, "delayed call", c.fn);
    }
    runningCalls_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.done; });
    for (auto& c : newCalls_) calls_.push_back(std::move(c));
    newCalls_.clear();
}

void Scheduler::RunAfterUpdate() {
    RunWaits(routines_);
    RunWaits(tasks_);
    RunCalls();
    if (sweepNeeded_) {
        sweepNeeded_ = false;
        Sweep(routines_);
        Sweep(tasks_);
    }
}

void Scheduler::Sweep(List& list) {
    std::erase_if(list, [](const auto& s) { return s->finished; });
}

// Returns 0 when nothing was scheduled; ids start at 1, so cancelling 0 matches no call. A
// negative delay counts as 0: at time 10, a delay of -2 is due at 10.
Scheduler::CallId Scheduler::Invoke(const Object* owner, double delay, std::function<void()> fn, bool realtime,
                                    double repeat) {
    if (!fn || (owner && !owner->IsAlive())) return 0;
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

// During RunCalls entries are only marked, since erasing would shift the elements under its loop.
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

// Checks the owner as well, since calls of a destroyed owner stay listed until RunCalls meets
// them.
bool Scheduler::IsInvoking(ObjectId owner) const {
    for (const auto* list : {&calls_, &newCalls_})
        for (const auto& c : *list)
            if (!c.done && c.hasOwner && c.owner == owner && ObjectRegistry::Resolve(owner)) return true;
    return false;
}

std::size_t Scheduler::PendingCallCount() const {
    std::size_t n = 0;
    for (const auto* list : {&calls_, &newCalls_})
        for (const auto& c : *list) n += (c.done || (c.hasOwner && !ObjectRegistry::Resolve(c.owner))) ? 0 : 1;
    return n;
}

// A routine that is running is only marked and stays in its list; Resume finishes it when control
// comes back.
void Scheduler::Clear() {
    for (List* list : {&routines_, &tasks_}) {
        // Copy: destructors of the routines' locals may start or stop others.
        List all = *list;
        for (auto& s : all) {
            s->cancelled = true;
            if (!s->running) Finish(*s);
        }
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
    std::erase_if(tasks_, [](const auto& s) { return s->finished; });
    calls_.clear();
    newCalls_.clear();
    sweepNeeded_ = false;
}

}  // namespace engine
