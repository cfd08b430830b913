#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

// Runs routines, tasks and delayed calls, each bound to an owner and dying with it.
// After Update the order is: routines, then tasks, then delayed calls.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine: it runs synchronously up to its first wait. A routine stops when its owner is
    // deactivated or destroyed; a task (stopsOnDeactivate false) only when its owner is destroyed.
    // An owner that is already destroyed starts nothing.
    RoutineHandle Start(const Object* owner, Routine routine, bool stopsOnDeactivate = true);
    RoutineHandle StartTask(const Object* owner, Task task) { return Start(owner, std::move(task), false); }
    // Safe on a finished routine, from inside the routine itself and from anywhere else.
    void Stop(const RoutineHandle& handle);
    // Stops every routine of the owner; with onlyDeactivatable, tasks are left running.
    // Costs nothing for an owner that has none.
    void StopAllOf(ObjectId owner, bool onlyDeactivatable = false);
    void StopAllOf(const Object& owner, bool onlyDeactivatable = false);
    std::size_t RoutineCount() const;  // routines and tasks still running
    std::size_t TaskCount() const;

    using CallId = std::uint64_t;
    // Runs fn once after delay seconds (game time, or real time), then every repeat seconds when repeat > 0.
    // A delay of 0 runs at the next frame, never inside this call. Dropped when the owner is destroyed.
    CallId Invoke(const Object* owner, double delay, std::function<void()> fn, bool realtime = false,
                  double repeat = -1);
    void CancelInvoke(CallId id);
    void CancelInvokesOf(ObjectId owner);
    bool IsInvoking(ObjectId owner) const;
    std::size_t PendingCallCount() const;

    // Frame points, called by the frame loop.
    void RunFixedStep();
    void RunAfterUpdate();
    void RunEndOfFrame();

    void Clear();

private:
    using List = std::vector<std::shared_ptr<RoutineState>>;
    struct Call {
        CallId id;
        ObjectId owner;
        bool hasOwner;
        double due;
        double repeat;
        bool realtime;
        std::int64_t notBeforeFrame;
        std::function<void()> fn;
        bool done = false;
    };

    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Cancel(RoutineState& s);
    void Link(RoutineState& s, Object& owner);
    static void Unlink(RoutineState& s);
    void Count(RoutineState& s);
    void Uncount(RoutineState& s);
    void RunWaits(List& list);
    void RunCalls();
    void RunKind(WaitKind kind);
    static void Sweep(List& list);

    List routines_;
    List tasks_;
    std::vector<Call> calls_;
    std::vector<Call> newCalls_;
    CallId nextCallId_ = 1;
    std::size_t fixedWaiters_ = 0;
    std::size_t endWaiters_ = 0;
    bool sweepNeeded_ = false;
    bool runningCalls_ = false;
};

}  // namespace engine
