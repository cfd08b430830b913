#pragma once

#include <string_view>

namespace platform {

// The preset vibration patterns the game plays.
enum class HapticPreset { Success, Warning, Failure, LightImpact };

std::string_view HapticPresetName(HapticPreset preset);

// The phone's haptics library. The desktop has no vibration motor: each preset played is written to
// the journal (source "Haptics", call "PlayPreset") and nothing else happens.
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
};

}  // namespace platform
