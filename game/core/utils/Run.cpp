/*
 * Starts timed, per-frame and event-driven actions as coroutines and gives callers a shared handle
 * to follow them. Each factory makes a Run, passes it to its private routine and has Begin start
 * that routine on one support object. The routine sets isDone as its last step, and chained work
 * waits for that flag. Abort only raises another flag, which the delay, loop and event routines
 * read when they next wake.
 */
#include "game/core/utils/Run.h"

#include <algorithm>

namespace {

// The hidden object the scheduled actions run on.
class RunSupport : public engine::Behaviour {};

// The static handle is weak, so once the support object is destroyed the next call finds or makes
// another.
RunSupport& Support() {
    static engine::Ref<RunSupport> support;
    if (!support) {
        support = engine::Object::FindObjectOfType<RunSupport>();
        if (!support) {
            auto* go = engine::GameObject::Create("[Run]", engine::SceneManager::persistentScene());
            support = go->AddComponent<RunSupport>();
        }
    }
    return *support;
}

}  // namespace

std::shared_ptr<Run> Run::Begin(std::shared_ptr<Run> run, engine::Routine body) {
    // The routine holds the Run too, so the Run lives until the routine ends even when the caller
    // drops the handle.
    run->routine = Support().StartCoroutine(std::move(body));
    return run;
}

std::shared_ptr<Run> Run::After(float delay, std::function<void()> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunAfter(run, delay, std::move(action)));
}

std::shared_ptr<Run> Run::EachFrame(std::function<void()> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunEachFrame(run, std::move(action)));
}

std::shared_ptr<Run> Run::Every(float initialDelay, float period, std::function<void()> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunEvery(run, initialDelay, period, std::move(action)));
}

std::shared_ptr<Run> Run::Lerp(float duration, std::function<void(float)> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunLerp(run, duration, std::move(action)));
}

std::shared_ptr<Run> Run::OnDelegate(SimpleEvent& event, std::function<void()> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunOnDelegate(run, &event, std::move(action)));
}

std::shared_ptr<Run> Run::Coroutine(engine::Routine body) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunCoroutine(run, std::move(body)));
}

// Needs this Run to be owned by a shared_ptr, as those from the factories are; shared_from_this
// throws otherwise.
std::shared_ptr<Run> Run::ExecuteWhenDone(std::function<void()> action) {
    auto run = std::make_shared<Run>();
    return Begin(run, RunWhenDone(run, shared_from_this(), std::move(action)));
}

// The fresh Run is only there for RunWhenDone to mark; the caller waits on the routine itself.
engine::Routine Run::WaitFor() { return RunWhenDone(std::make_shared<Run>(), shared_from_this(), nullptr); }

void Run::Abort() { abort = true; }

engine::Routine Run::RunAfter(std::shared_ptr<Run> run, float delay, std::function<void()> action) {
    co_await engine::Wait::Seconds(delay);
    // Abort is read after the full wait, so a 5 second delay aborted at 1 still turns done at
    // about 5.
    if (!run->abort && action) action();
    run->isDone = true;
}

engine::Routine Run::RunEachFrame(std::shared_ptr<Run> run, std::function<void()> action) {
    while (!run->abort) {
        if (action) action();
        co_await engine::Wait::NextFrame();
    }
    run->isDone = true;
}

engine::Routine Run::RunEvery(std::shared_ptr<Run> run, float initialDelay, float period,
                              std::function<void()> action) {
    // With a delay of 0.5 and a period of 2 the action runs at about 0.5, 2.5 and 4.5 seconds.
    if (initialDelay > 0) co_await engine::Wait::Seconds(initialDelay);
    while (!run->abort) {
        if (action) action();
        co_await engine::Wait::Seconds(period);
    }
    run->isDone = true;
}

engine::Routine Run::RunLerp(std::shared_ptr<Run> run, float duration, std::function<void(float)> action) {
    float t = 0;
    // A duration of 0 or less skips the loop, and with it the division, so the action gets just
    // the final 1.
    while (t < duration && !run->abort) {
        if (action) action(std::clamp(t / duration, 0.f, 1.f));
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime();
    }
    if (!run->abort && action) action(1.f);
    run->isDone = true;
}

engine::Routine Run::RunOnDelegate(std::shared_ptr<Run> run, SimpleEvent* event, std::function<void()> action) {
    // Shared with the callback, so the flag stays valid for the event's entry even if the routine
    // goes first.
    auto fired = std::make_shared<bool>(false);
    const auto token = event->Add([fired] { *fired = true; });
    // Named awaiter: GCC 12 destroys a non-trivial temporary of a co_await expression twice.
    auto firedOrAborted = engine::Wait::Until([run = run.get(), fired = fired.get()] { return *fired || run->abort; });
    co_await firedOrAborted;
    // The event is held by plain pointer, so it must outlive the wait. However often it fired
    // before the routine woke, the action runs once.
    event->Remove(token);
    if (!run->abort && action) action();
    run->isDone = true;
}

engine::Routine Run::RunCoroutine(std::shared_ptr<Run> run, engine::Routine body) {
    co_await std::move(body);
    run->isDone = true;
}

engine::Routine Run::RunWhenDone(std::shared_ptr<Run> run, std::shared_ptr<Run> awaited,
                                 std::function<void()> action) {
    // A plain pointer is enough in the condition, since the routine's own parameter keeps the
    // awaited Run alive.
    auto done = engine::Wait::Until([awaited = awaited.get()] { return awaited->isDone; });
    co_await done;
    if (action) action();
    run->isDone = true;
}
