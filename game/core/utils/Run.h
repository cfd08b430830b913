#pragma once

#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "game/core/utils/SimpleEvent.h"

// A scheduled action. Its routine runs on a hidden support object that survives scene loads, so it
// goes on whatever scene is loaded; Abort skips the action or stops the loop.
class Run : public std::enable_shared_from_this<Run> {
public:
    bool isDone = false;
    bool abort = false;
    engine::RoutineHandle routine;

    // Waits delay seconds of game time, then runs the action unless aborted.
    static std::shared_ptr<Run> After(float delay, std::function<void()> action);
    // Runs the action once per frame until aborted.
    static std::shared_ptr<Run> EachFrame(std::function<void()> action);
    // Waits the initial delay, then runs the action every period until aborted.
    static std::shared_ptr<Run> Every(float initialDelay, float period, std::function<void()> action);
    // Calls the action each frame with the elapsed fraction of the duration, ending with 1.
    static std::shared_ptr<Run> Lerp(float duration, std::function<void(float)> action);
    // Runs the action once the event fires.
    static std::shared_ptr<Run> OnDelegate(SimpleEvent& event, std::function<void()> action);
    // Runs a timed routine; the handle is done when it ends.
    static std::shared_ptr<Run> Coroutine(engine::Routine body);

    // A routine that ends when this handle is done.
    engine::Routine WaitFor();
    void Abort();
    // Runs the action once this handle is done.
    std::shared_ptr<Run> ExecuteWhenDone(std::function<void()> action);

private:
    // Routines take everything by value: a coroutine keeps its parameters, not a lambda's captures.
    static engine::Routine RunAfter(std::shared_ptr<Run> run, float delay, std::function<void()> action);
    static engine::Routine RunEachFrame(std::shared_ptr<Run> run, std::function<void()> action);
    static engine::Routine RunEvery(std::shared_ptr<Run> run, float initialDelay, float period,
                                    std::function<void()> action);
    static engine::Routine RunLerp(std::shared_ptr<Run> run, float duration, std::function<void(float)> action);
    static engine::Routine RunOnDelegate(std::shared_ptr<Run> run, SimpleEvent* event, std::function<void()> action);
    static engine::Routine RunCoroutine(std::shared_ptr<Run> run, engine::Routine body);
    static engine::Routine RunWhenDone(std::shared_ptr<Run> run, std::shared_ptr<Run> awaited,
                                       std::function<void()> action);
    static std::shared_ptr<Run> Begin(std::shared_ptr<Run> run, engine::Routine body);
};
