#pragma once

#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

// The remote update rule, the value of force_update_game_info.
struct UpdateInfo {
    bool isEnabled = false;
    std::string minVersion;

    // Missing members keep false or empty; nullopt with the reason when the text is not such an object.
    static std::optional<UpdateInfo> FromJson(const std::string& text, std::string* error);
};

// Compares the app's version with the remote minimum once the remote values are fetched and, when the
// app is older, shows a popup whose only button leads to the game's store page.
class InAppUpdateManager : public engine::Behaviour {
public:
    // Set in the scene; either may be absent.
    engine::Ref<engine::GameObject> updatePopup;
    engine::Ref<engine::Button> updateButton;
    // For another platform; nothing reads it.
    std::string APPLE_APP_ID;

    void Awake() override;
    void OnDestroy() override;

    void OnRemoteConfigFetched();
    void CheckForUpdate(const std::string& json);
    void ShowUpdatePopup();
    void OnUpdateButtonClicked();
};
