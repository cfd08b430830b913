#pragma once

#include "engine/core/Core.h"

// Reports the app's activation to the app-events SDK, starting the SDK first when needed.
class FacebookManager : public engine::Behaviour {
public:
    void Awake() override;

    void InitCallback();
    // The SDK's screen covers the game (false) or leaves it (true): game time stands still meanwhile.
    void OnGameCovered(bool isGameShown);
};
