/*
 * Asks the player to update when the running app is older than the version a remote rule demands.
 * Each finished config fetch leads to CheckForUpdate, which reads the rule from JSON, compares the
 * versions and opens the popup if needed. A missing, broken or disabled rule leaves the popup as
 * it is. The popup's button leads to the store page.
 */
#include "game/services/update/InAppUpdateManager.h"

#include "engine/data/Json.h"
#include "engine/core/Log.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/update/VersionNumber.h"
#include "platform/AndroidIntents.h"
#include "platform/AppInfo.h"

// A missing or null key keeps the default of UpdateInfo, while a value of the wrong type rejects
// the whole rule. On failure the reason is written through error, which must not be null.
std::optional<UpdateInfo> UpdateInfo::FromJson(const std::string& text, std::string* error) {
    std::string parseError;
    const auto root = engine::ParseJson(text, &parseError);
    if (!root || !root->is_object()) {
        *error = "the rule is not a JSON object" + (parseError.empty() ? std::string() : ": " + parseError);
        return std::nullopt;
    }
    UpdateInfo info;
    if (const auto it = root->find("isEnabled"); it != root->end() && !it->is_null()) {
        if (!it->is_boolean()) {
            *error = "isEnabled is not true or false";
            return std::nullopt;
        }
        info.isEnabled = it->get<bool>();
    }
    if (const auto it = root->find("minVersion"); it != root->end() && !it->is_null()) {
        if (!it->is_string()) {
            *error = "minVersion is not a text";
            return std::nullopt;
        }
        info.minVersion = it->get<std::string>();
    }
    return info;
}

void InAppUpdateManager::Awake() {
    if (engine::GameObject* popup = updatePopup.get()) popup->SetActive(false);
    if (engine::Button* button = updateButton.get())
        button->onClick.Add(this, &InAppUpdateManager::OnUpdateButtonClicked);
    // The event belongs to the class, not to a scene object, so OnDestroy has to take this
    // listener off again.
    RemoteConfigControl::OnFetchDone.Add(this, &InAppUpdateManager::OnRemoteConfigFetched);
}

void InAppUpdateManager::OnDestroy() {
    RemoteConfigControl::OnFetchDone.Remove(this, &InAppUpdateManager::OnRemoteConfigFetched);
}

void InAppUpdateManager::OnRemoteConfigFetched() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // Without a config object the empty text ends in the warning of CheckForUpdate.
    CheckForUpdate(remote ? remote->GetString(EnumRemoteVariable::force_update_game_info) : std::string());
}

void InAppUpdateManager::CheckForUpdate(const std::string& json) {
    if (json.empty()) {
        engine::Log::Warning("JSON string from Remote Config is null or empty.");
        return;
    }
    std::string error;
    const auto info = UpdateInfo::FromJson(json, &error);
    // Checked before the versions, so a disabled rule needs no valid minVersion.
    if (info && !info->isEnabled) return;
    std::optional<VersionNumber> required, current;
    const std::string appVersion = platform::AppInfo::Version();
    if (info) {
        // Each step runs only if the one before it succeeded, so error holds the first reason and
        // current stays empty when the required version cannot be read.
        if (info->minVersion.empty()) error = "the rule has no minVersion";
        else if ((required = VersionNumber::Parse(info->minVersion, &error)))
            current = VersionNumber::Parse(appVersion, &error);
    }
    if (!required || !current) {
        engine::Log::Error("Error parsing or comparing version: ", error);
        return;
    }
    // A set required version implies that info is set too, so it can be read here.
    engine::Log::Info("Version Check: Required='", info->minVersion, "', Current='", appVersion, "'");
    // Only a lower version brings up the popup; one equal to minVersion passes.
    if (VersionNumber::Compare(*current, *required) < 0) ShowUpdatePopup();
}

void InAppUpdateManager::ShowUpdatePopup() {
    if (engine::GameObject* popup = updatePopup.get()) popup->SetActive(true);
}

void InAppUpdateManager::OnUpdateButtonClicked() {
    const std::string url = "market://details?id=" + platform::AppInfo::Identifier();
    try {
        platform::AndroidIntents::OpenURL(url);
    } catch (const std::exception& e) {
        // An outdated app must not slip past its only way out; the player can press again.
        engine::Log::Error("InAppUpdateManager: the store page could not be opened: ", e.what());
        return;
    }
    // Reached only once the store link has been handed over without an exception.
    if (engine::GameObject* popup = updatePopup.get()) popup->SetActive(false);
}
