#pragma once

#include "game/core/Singleton.h"
#include "platform/Haptics.h"

// Plays the haptics library's presets while the haptics switch is on. Created in the loading scene;
// lives for the run.
class HapticManager : public Singleton<HapticManager> {
public:
    void PlayHaptic(platform::HapticPreset preset);

    static HapticManager* Create(engine::Scene& scene);
};
