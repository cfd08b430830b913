#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace platform {

// The app-events SDK: start with a start callback and a covering callback, and the app's activation.
class AppEvents {
public:
    static AppEvents& Get();

    bool IsInitialized() const;
    // onGameCovered(isGameShown) is called false when the SDK's screen covers the game, true when it leaves.
    void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onGameCovered,
              const engine::Object* owner = nullptr);
    void ActivateApp();

private:
    bool initialised_ = false;
    bool initCalled_ = false;
};

}  // namespace platform
