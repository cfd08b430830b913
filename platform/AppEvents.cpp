/*
 * Plays the scenario's app-events script. Init queues the start callback and pairs of cover and
 * uncover callbacks on the Dispatcher, which runs them at a later pump, never inside Init.
 */
#include "platform/AppEvents.h"

#include "engine/core/Engine.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

AppEvents& AppEvents::Get() { return engine::Engine::Get().Service<AppEvents>(); }

bool AppEvents::IsInitialized() const { return initialised_ || Scenario::Current().appEvents.alreadyInitialised; }

void AppEvents::Init(std::function<void()> onInit, std::function<void(bool)> onGameCovered, const engine::Object* owner) {
    Journal::Record("app_events", "Init");
    // A repeated call is journalled but queues nothing, so the first call's callbacks stay in use.
    if (initCalled_) return;
    initCalled_ = true;
    const AppEventsScript script = Scenario::Current().appEvents;
    Dispatcher::Get().Post(script.initLatency, [this, ok = script.initSucceeds, onInit = std::move(onInit)] {
        initialised_ = ok;
        Journal::Record("app_events", "InitCallback", {{"initialised", ok}});
        // Runs after a failed start too; the caller has to ask IsInitialized().
        if (onInit) onInit();
    }, owner);
    for (const auto& cover : script.covers) {
        // Cover times count from the end of the start latency: latency 1, at 2 and seconds 3 cover
        // the game at 3 and uncover it at 6.
        Dispatcher::Get().Post(script.initLatency + cover.at, [onGameCovered] {
            Journal::Record("app_events", "GameCovered", {{"isGameShown", false}});
            if (onGameCovered) onGameCovered(false);
        }, owner);
        Dispatcher::Get().Post(script.initLatency + cover.at + cover.seconds, [onGameCovered] {
            Journal::Record("app_events", "GameCovered", {{"isGameShown", true}});
            if (onGameCovered) onGameCovered(true);
        }, owner);
    }
}

void AppEvents::ActivateApp() { Journal::Record("app_events", "ActivateApp"); }

}  // namespace platform
