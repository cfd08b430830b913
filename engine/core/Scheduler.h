#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

// Runs routines, tasks and delayed calls, each bound to an owner and dying with it.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine: it runs synchronously up to its first wait. A routine stops when its owner is
    // deactivated or destroyed; a task (stopsOnDeactivate false) only when its owner is destroyed.
    RoutineHandle Start(const Object* owner, Routine routine, bool stopsOnDeactivate = true);
    void Stop(const RoutineHandle& handle);
    // Stops every routine of the owner; with onlyDeactivatable, tasks are left running.
    void StopAllOf(ObjectId owner, bool onlyDeactivatable = false);
    std::size_t RoutineCount() const;

    using CallId = std::uint64_t;
    // Runs fn once after delay seconds (game time, or real time), then every repeat seconds when repeat > 0.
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
    void Sweep();
    bool OwnerAlive(const RoutineState& s) const;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Call> calls_;
    std::vector<Call> newCalls_;
    CallId nextCallId_ = 1;
    bool sweepNeeded_ = false;
    bool runningCalls_ = false;
};

}  // namespace engine
