/*
 * Start requests an asynchronous dependency check, and OnDependencies raises OnInitDone only for
 * Available. That event sets RemoteConfigControl::Init going.
 */
#include "game/services/FirebaseInitialize.h"

#include <string>

#include "platform/FirebaseApp.h"

void FirebaseInitialize::Start() {
    platform::FirebaseApp::Get().CheckAndFixDependenciesAsync(
        [this](platform::DependencyStatus status) { OnDependencies(status); }, this);
}

void FirebaseInitialize::OnDependencies(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: ", platform::FirebaseApp::Name(status));
        return;
    }
    engine::Log::Info("Firebase is ready!");
    // Comes before the event, so the default instance is requested before listeners use Firebase.
    platform::FirebaseApp::Get().DefaultInstance();
    OnInitDone.Raise();
}
