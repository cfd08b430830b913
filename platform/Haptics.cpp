/*
 * Turns a preset into its name and journals it; that entry is the only effect of playing one.
 */
#include "platform/Haptics.h"

#include "platform/Journal.h"

namespace platform {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
    }
    // Reached only by a value cast from outside the four presets.
    return "Unknown";
}

void Haptics::PlayPreset(HapticPreset preset) {
    Journal::Record("Haptics", "PlayPreset", {{"preset", HapticPresetName(preset)}});
}

}  // namespace platform
