/*
 * Simulates Firebase start-up: the dependency check answers through the Dispatcher with the
 * scenario's status, and the default app is reduced to a flag that is set once. Neither step
 * enforces the other, so the order is up to the caller.
 */
#include "platform/FirebaseApp.h"

#include <string>

#include "engine/core/Engine.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"

namespace platform {

FirebaseApp& FirebaseApp::Get() { return engine::Engine::Get().Service<FirebaseApp>(); }

std::string_view FirebaseApp::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators; leaving default out of the switch lets the
    // compiler warn about an unhandled new status.
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done, const engine::Object* owner) {
    Journal::Record("firebase", "CheckAndFixDependenciesAsync");
    const FirebaseScript script = Scenario::Current().firebase;
    // Status and latency are fixed at the call, so later scenario changes do not alter a pending
    // answer. If the owner is gone, the journal entry is dropped along with the callback.
    Dispatcher::Get().Post(script.latency, [status = script.status, done = std::move(done)] {
        Journal::Record("firebase", "DependencyStatus", {{"status", std::string(Name(status))}});
        if (done) done(status);
    }, owner);
}

void FirebaseApp::DefaultInstance() {
    if (created_) return;
    created_ = true;
    Journal::Record("firebase", "DefaultInstance");
}

}  // namespace platform
