#pragma once

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/update/InAppUpdateManager.h"
#include "game/services/update/PanelNoInternet.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {

// The running services with their popups, and a finger to press them.
class PeripheryFixture : public ServicesFixture {
protected:
    // The services with these server values, fetched.
    void Start(const nlohmann::json& remote = nlohmann::json::object()) {
        platform::RemoteConfig::Get().SetServerValues(remote);
        StartServices();
        Run(2);
    }

    static InAppUpdateManager& Update() { return *engine::Object::FindObjectOfType<InAppUpdateManager>(); }
    static PanelNoInternet& Offline() { return *engine::Object::FindObjectOfType<PanelNoInternet>(); }
    static bool UpdatePopupShown() { return Update().updatePopup->activeSelf(); }

    // A finger down and up on the middle of a UI element, a frame each.
    void TapOn(const engine::Component* element) {
        engine::Canvas::ForceUpdateCanvases();
        const auto at = element->gameObject()->GetComponent<engine::RectTransform>()->screenPosition();
        auto& input = engine().Service<engine::InputSystem>();
        input.Queue(engine::InputEvent::Down(0, at));
        Step();
        input.Queue(engine::InputEvent::Up(0, at));
        Step();
    }
};

}  // namespace fifteen::testing
