#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// What a suspended routine is waiting for.
enum class WaitKind : std::uint8_t {
    NextFrame,     // resumes after the next frame's Update
    Seconds,       // game time (scaled)
    RealSeconds,   // real time (unscaled)
    FixedStep,     // after the next physics step
    EndOfFrame,    // at the end of this frame
    Until,         // when a condition holds
    While,         // while a condition holds
    Child,         // until a nested routine ends
};

struct RoutineState;

// A C++20 coroutine started on a behaviour or run as a task. It runs synchronously up to its first wait.
//
//   Routine Blink() { for (;;) { co_await Wait::Seconds(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;        // the scheduler entry this frame belongs to
        std::coroutine_handle<> parent;       // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a nested routine: it starts at once and the caller resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const;
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A task is written like a routine and awaits the same waits (and other tasks or routines), but it is
// not stopped by its owner's deactivation: it is cancelled, and never resumed, when the owner is
// destroyed. Tasks resume in the update phase, after the routines. Start one with StartTask.
using Task = Routine;

// A handle to a running routine, for StopCoroutine. Reads as not running once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    std::weak_ptr<RoutineState> state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};
using TaskHandle = RoutineHandle;

// Awaitables for routines and tasks.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Compiler note: GCC 12 runs the destructors of a lambda's captures twice when the lambda is written
// inside a co_await expression. There, capture only pointers, references or handles ([this], [&], a
// Ref), or name the lambda first:
//   auto loaded = [op] { return op->isDone(); };
//   co_await Wait::Until(loaded);
namespace Wait {
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline WaitAwaiter Seconds(double s) { return {WaitKind::Seconds, s}; }
inline WaitAwaiter Milliseconds(double ms) { return {WaitKind::Seconds, ms / 1000.0}; }
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s}; }
inline WaitAwaiter FixedStep() { return {WaitKind::FixedStep}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
inline WaitAwaiter Until(std::function<bool()> c) { return {WaitKind::Until, 0, std::move(c)}; }
inline WaitAwaiter While(std::function<bool()> c) { return {WaitKind::While, 0, std::move(c)}; }
}  // namespace Wait

// A value that a service hands back later (on the main thread); a routine or task awaits it and
// resumes in the update phase once it is set. Copies share one state.
//
//   Completion<bool> answer = reviews.RequestFlow();
//   bool ok = co_await answer;
template <class T = void>
class Completion {
    struct State {
        bool done = false;
        std::optional<T> value;
    };

public:
    void Complete(T value) {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->done = true;
    }
    bool isDone() const { return state_->done; }
    // The value once done; before that, a default value.
    T value() const { return state_->value.value_or(T{}); }

    struct Awaiter {
        WaitAwaiter wait;
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) { wait.await_suspend(h); }
        T await_resume() const { return state->value.value_or(T{}); }
    };
    Awaiter operator co_await() const {
        auto st = state_;
        return Awaiter{{WaitKind::Until, 0, [st] { return st->done; }}, st};
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <>
class Completion<void> {
    struct State {
        bool done = false;
    };

public:
    void Complete() { state_->done = true; }
    bool isDone() const { return state_->done; }

    struct Awaiter {
        WaitAwaiter wait;
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) { wait.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const {
        auto st = state_;
        return Awaiter{{WaitKind::Until, 0, [st] { return st->done; }}, st};
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Scheduler entry of one top-level routine (and the nested routines it awaits).
struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed when the wait is over
    ObjectId owner;
    Object* ownerObject = nullptr;  // set while linked into the owner's list
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
    bool stopsOnDeactivate = true;  // routines do; tasks stop only when their owner is destroyed
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    std::int64_t notBeforeFrame = 0;
    std::int64_t notBeforeFixedStep = 0;
    std::function<bool()> condition;
    bool running = false;  // inside resume right now
    bool finished = false;
    bool cancelled = false;
    bool counted = false;  // counted in the scheduler's waiters of its wait kind
};

}  // namespace engine
