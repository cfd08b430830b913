/*
 * Passes a behaviour's routines, tasks and delayed calls to the engine's one scheduler, naming the
 * behaviour as their owner. Nothing is stored here, so stopping and cancelling go through the same
 * scheduler, by handle, owner or call id.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // A refused start logs an error and returns a default handle, without throwing. StartTask has
    // no such check.
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) {
        Log::Error("StartCoroutine on '", name(), "': the object is inactive or destroyed; the routine does not run");
        return {};
    }
    return Engine::Get().scheduler().Start(this, std::move(routine), true);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { Engine::Get().scheduler().Stop(handle); }

void Behaviour::StopAllCoroutines() { Engine::Get().scheduler().StopAllOf(*this, true); }

RoutineHandle Behaviour::StartTask(Task task) { return Engine::Get().scheduler().StartTask(this, std::move(task)); }

Scheduler::CallId Behaviour::Invoke(std::function<void()> fn, double seconds) {
    return Engine::Get().scheduler().Invoke(this, seconds, std::move(fn));
}

Scheduler::CallId Behaviour::InvokeRepeating(std::function<void()> fn, double delay, double rate) {
    // Uses the same scheduler call as Invoke, with delay as the first wait and rate as the
    // additional repeat argument.
    return Engine::Get().scheduler().Invoke(this, delay, std::move(fn), false, rate);
}

void Behaviour::CancelInvoke() { Engine::Get().scheduler().CancelInvokesOf(id()); }
void Behaviour::CancelInvoke(Scheduler::CallId callId) { Engine::Get().scheduler().CancelInvoke(callId); }
bool Behaviour::IsInvoking() const { return Engine::Get().scheduler().IsInvoking(id()); }

}  // namespace engine
