/*
 * Ties nested coroutines to one scheduler entry and records there when it may resume. An awaited
 * child inherits its parent's state, becomes the leaf and runs by symmetric transfer; at its end
 * both leaf and control go back to the parent. A wait stores its kind and its earliest time, frame
 * or physics step.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // The leaf must move off the finished child, since resuming a completed frame is undefined. A
    // root has no parent, so control returns to whoever resumed it.
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState* state = parent.promise().state;
    // A routine stopped from inside itself does not start what it awaits next.
    if (state && state->cancelled) return std::noop_coroutine();
    child.promise().state = state;
    child.promise().parent = parent;
    if (state) state->leaf = child;
    // Symmetric transfer: the child runs now; its end resumes the parent.
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // Rethrown inside the awaiting routine, so an error nobody catches climbs level by level to
    // the root.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    s->condition = std::move(condition);
    const std::int64_t nextFrame = Time::frameCount() + 1;
    switch (kind) {
        case WaitKind::Seconds:
        case WaitKind::RealSeconds:
            // Zero or negative time still gives up one frame: in frame 10 the stamp becomes 11.
            if (seconds <= 0) {
                s->wait = WaitKind::NextFrame;
                s->notBeforeFrame = nextFrame;
                return;
            }
            s->wait = kind;
            s->until = (kind == WaitKind::Seconds ? Time::timeAsDouble() : Time::unscaledTimeAsDouble()) + seconds;
            s->notBeforeFrame = nextFrame;
            return;
        case WaitKind::FixedStep:
            s->wait = kind;
            s->notBeforeFixedStep = Time::fixedStepCount() + 1;
            return;
        case WaitKind::EndOfFrame:
            s->wait = kind;
            // This frame's own number, so the wait can end within it.
            s->notBeforeFrame = Time::frameCount();
            return;
        default:
            s->wait = kind;
            s->notBeforeFrame = nextFrame;
            return;
    }
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->cancelled;
}

}  // namespace engine
