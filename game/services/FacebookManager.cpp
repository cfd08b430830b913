/*
 * Activates the app at once when the SDK is already initialized, and otherwise from InitCallback
 * after starting it.
 */
#include "game/services/FacebookManager.h"

#include "platform/AppEvents.h"

void FacebookManager::Awake() {
    auto& sdk = platform::AppEvents::Get();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init([this] { InitCallback(); }, [this](bool shown) { OnGameCovered(shown); }, this);
}

void FacebookManager::InitCallback() {
    auto& sdk = platform::AppEvents::Get();
    // The callback also comes after a failed start, so the state is asked again before activating.
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnGameCovered(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
