#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/core/Booster.h"

// A pre-game booster offer: a rewarded ad, then the booster's effect, and every offer of the holder
// goes away.
class UIButtonBooster : public engine::Behaviour {
public:
    UIButtonBooster() = default;
    // A copy keeps the settings; the scene-bound listeners stay with the original.
    UIButtonBooster(const UIButtonBooster& other)
        : Behaviour(other), button(other.button), booster(other.booster) {}

    engine::Ref<engine::Button> button;
    // Empty in the scene: the Booster on this object.
    engine::Ref<::Booster> booster;
    // Scene-bound: runs after the booster was applied.
    engine::Event<> onSuccess;

    void Awake() override;
    void Start() override;

    void OnClick();

private:
    void OnRewarded();
};
